#include "ui/shell/message_panel.h"

#include <QApplication>
#include <QEventLoop>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "ui/shell/game_window.h"
#include "ui/shell/theme.h"

namespace vantrel {

// A button of a panel, drawn by the theme at the page's zoom.
class PanelButton final : public QAbstractButton {
 public:
  PanelButton(MessagePanel& panel, const QString& text) : QAbstractButton(&panel) {
    setText(text);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    theme::ButtonState state;
    state.hover = underMouse();
    state.pressed = isDown();
    state.focus = hasFocus();
    theme::PaintPanelButton(painter, rect(), text(), state, ZoomOf(*this));
  }

  void keyPressEvent(QKeyEvent* event) override {
    switch (event->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Space:
        if (!event->isAutoRepeat()) click();  // the answer ends the panel's loop
        return;
      default:
        event->ignore();  // the panel has the rest
    }
  }
  // Space is taken on its press, like Enter; nothing is left for its release.
  void keyReleaseEvent(QKeyEvent* event) override { event->accept(); }
};

namespace {

// The page that holds `widget`: the child of its window on the way up, or
// the window itself.
QWidget& PageOf(QWidget& widget) {
  QWidget* page = &widget;
  while (!page->isWindow() && page->parentWidget() && !page->parentWidget()->isWindow())
    page = page->parentWidget();
  return *page;
}

int TextWidth(const QString& text, int pixels, bool bold = false) {
  return static_cast<int>(std::ceil(QFontMetricsF(theme::PanelFont(pixels, 1.0, bold)).horizontalAdvance(text)));
}

}  // namespace

int MessagePanel::Ask(QWidget& over, const Question& question) {
  QWidget& page = PageOf(over);
  // Where `over` lies on the page, in design pixels.
  const qreal zoom = ZoomOf(page);
  const QRectF shown(over.mapTo(&page, QPoint(0, 0)), over.size());
  const QRect overInPage = (&over == &page)
                               ? QRect(QPoint(0, 0), GameWindow::DesignedPageSize(page))
                               : QRectF(shown.topLeft() / zoom, shown.size() / zoom).toRect();
  QPointer<MessagePanel> panel = new MessagePanel(page, overInPage, question);
  const int answer = panel->Run();
  delete panel.data();  // gone already if the page went
  return answer;
}

MessagePanel* MessagePanel::OpenIn(const QWidget& widget) {
  const QWidget* window = widget.window();
  if (!window) return nullptr;
  MessagePanel* open = nullptr;
  for (QWidget* w : window->findChildren<QWidget*>())
    if (auto* panel = dynamic_cast<MessagePanel*>(w); panel && panel->isVisible()) open = panel;
  return open;
}

MessagePanel::MessagePanel(QWidget& page, const QRect& overInPage, const Question& question)
    : QWidget(&page), question_(question) {
  setObjectName(question.name);
  // A click beside the buttons would give the focus to the page behind;
  // the panel takes it instead and hands it on to its button.
  setFocusPolicy(Qt::ClickFocus);
  hide();
  // The box fits its texts at the designed size; a longer text makes it
  // wider, never cut.
  using namespace theme::panel;
  int row = 0;
  for (const QString& text : question.buttons)
    row += std::max(ButtonMinWidth, TextWidth(text, TextPixels) + 2 * ButtonTextPadding);
  row += ButtonGap * std::max<int>(0, static_cast<int>(question.buttons.size()) - 1);
  const int textWidth = TextWidth(question.text, TextPixels);
  const int width = std::max({MinWidth, textWidth + 2 * Padding, row + 2 * Padding,
                              TextWidth(question.title, TitlePixels, true) + 2 * Padding});
  const int height = TitleBand + Padding + LineHeight + Padding + ButtonHeight + Padding;
  // Centred on `over`, kept inside the page.
  const QSize pageSize = GameWindow::DesignedPageSize(page);
  QRect box(0, 0, width, height);
  box.moveCenter(overInPage.center());
  box.moveLeft(std::clamp(box.left(), 0, std::max(0, pageSize.width() - width)));
  box.moveTop(std::clamp(box.top(), 0, std::max(0, pageSize.height() - height)));
  box_ = box;
  message_ = QRect(box.left() + Padding, box.top() + TitleBand + Padding, width - 2 * Padding, LineHeight);

  // The panel covers the page, so nothing behind it takes a click.
  PlaceDesigned(*this, QRect(QPoint(0, 0), pageSize));
  int x = box.left() + (width - row) / 2;
  const int y = box.bottom() + 1 - Padding - ButtonHeight;
  for (const QString& text : question.buttons) {
    auto* button = new PanelButton(*this, text);
    button->setObjectName(text);
    const int w = std::max(ButtonMinWidth, TextWidth(text, TextPixels) + 2 * ButtonTextPadding);
    PlaceDesigned(*button, QRect(x, y, w, ButtonHeight));
    x += w + ButtonGap;
    const int index = static_cast<int>(buttons_.size());
    connect(button, &QAbstractButton::clicked, this, [this, index] { Answer(index); });
    buttons_.push_back(button);
  }
}

MessagePanel::~MessagePanel() {
  if (loop_) loop_->exit();
}

QRect MessagePanel::Box() const { return Zoomed(box_, ZoomOf(*this)); }

int MessagePanel::Run() {
  QPointer<MessagePanel> self(this);
  QPointer<QWidget> focusBefore = QApplication::focusWidget();
  // The page's menu bar takes neither the mouse nor Alt while the panel is up.
  for (QMenuBar* bar : parentWidget()->findChildren<QMenuBar*>())
    if (bar->isEnabled()) {
      bar->setEnabled(false);
      switchedOff_.emplace_back(bar);
    }
  show();
  raise();
  if (question_.comeToFront) {
    window()->raise();
    window()->activateWindow();
  }
  const int first = std::clamp(question_.defaultButton, 0, static_cast<int>(buttons_.size()) - 1);
  if (!buttons_.empty()) buttons_[static_cast<std::size_t>(first)]->setFocus(Qt::OtherFocusReason);
  Report(true);

  QEventLoop loop;
  loop_ = &loop;
  if (answer_ < 0) loop.exec(QEventLoop::DialogExec);
  if (!self) return question_.escapeButton;  // the page went, and the panel with it
  loop_ = nullptr;

  hide();
  Report(false);
  for (const QPointer<QWidget>& bar : switchedOff_)
    if (bar) bar->setEnabled(true);
  switchedOff_.clear();
  if (focusBefore && focusBefore->isVisible()) focusBefore->setFocus(Qt::OtherFocusReason);
  return answer_ >= 0 ? answer_ : question_.escapeButton;
}

void MessagePanel::Answer(int index) {
  if (answer_ >= 0) return;
  answer_ = index;
  if (loop_) loop_->exit();
}

int MessagePanel::FocusedButton() const {
  for (std::size_t i = 0; i < buttons_.size(); ++i)
    if (buttons_[i]->hasFocus()) return static_cast<int>(i);
  return -1;
}

void MessagePanel::MoveFocus(int step) {
  if (buttons_.empty()) return;
  const int count = static_cast<int>(buttons_.size());
  const int at = FocusedButton();
  const int next = at < 0 ? std::clamp(question_.defaultButton, 0, count - 1) : ((at + step) % count + count) % count;
  buttons_[static_cast<std::size_t>(next)]->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
}

void MessagePanel::focusInEvent(QFocusEvent*) {
  // Back to the button that had the focus last, else the default one.
  QWidget* last = focusWidget();
  if (last && last != this) {
    last->setFocus(Qt::OtherFocusReason);
    return;
  }
  MoveFocus(0);
}

bool MessagePanel::focusNextPrevChild(bool next) {
  // Tab goes round the panel's buttons and never on to the page behind.
  MoveFocus(next ? 1 : -1);
  return true;
}

void MessagePanel::keyPressEvent(QKeyEvent* event) {
  // Every key ends here: none reaches the page behind.
  event->accept();
  if (event->isAutoRepeat()) return;
  switch (event->key()) {
    case Qt::Key_Escape:
      Answer(question_.escapeButton);
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      Answer(FocusedButton() >= 0 ? FocusedButton() : question_.defaultButton);
      break;
    case Qt::Key_Left:
    case Qt::Key_Up:
      MoveFocus(-1);
      break;
    case Qt::Key_Right:
    case Qt::Key_Down:
      MoveFocus(1);
      break;
    default:
      break;
  }
}

// Clicks outside the panel's buttons go nowhere.
void MessagePanel::mousePressEvent(QMouseEvent* event) { event->accept(); }
void MessagePanel::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void MessagePanel::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
void MessagePanel::wheelEvent(QWheelEvent* event) { event->accept(); }

void MessagePanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const qreal zoom = ZoomOf(*this);
  theme::PaintPanel(painter, Zoomed(box_, zoom), question_.title, zoom);
  theme::PaintPanelMessage(painter, Zoomed(message_, zoom), question_.text, zoom);
}

void MessagePanel::ZoomChanged() {
  update();
  if (isVisible()) Report(true);
}

void MessagePanel::Report(bool shown) const {
  auto* window = dynamic_cast<GameWindow*>(this->window());
  if (!window || !window->onPanelShown) return;
  window->onPanelShown(objectName(), shown ? QRect(mapTo(window, Box().topLeft()), Box().size()) : QRect());
}

}  // namespace vantrel
