// Measuring aids for the benchmarks, idle unless asked for in the
// environment.
//  - VANTREL_FIRST_PAINT_PROBE: the first window's first painted frame
//    prints the wall-clock time (nanoseconds since the epoch) on stdout and
//    ends the program. Install it once the application object exists,
//    before the first window is shown.
//  - VANTREL_SWITCH_PROBE: every screen change that follows a click prints
//    "switch <page> <microseconds>" on stdout: the time from the click's
//    release to the new page's first painted frame. Install it on the game
//    window before the first screen is shown.
//  - VANTREL_PAGE_PROBE: every time the game window shows a page or places
//    it anew (a page change, a resize, fullscreen), prints
//    "page <page> <x> <y> <width> <height> <zoom>" on stdout: the page's
//    place in the window's client area, in logical pixels, and its zoom,
//    so that end-to-end tests can click a page's controls at any size; and
//    when a message panel shows, "panel <name> <x> <y> <width> <height>"
//    (its box in the window's client area), when it goes "panel <name>
//    closed".
#pragma once

namespace vantrel {

class GameWindow;

void InstallFirstPaintProbe();
void InstallSwitchProbe(const GameWindow& window);
void InstallPageProbe(GameWindow& window);

}  // namespace vantrel
