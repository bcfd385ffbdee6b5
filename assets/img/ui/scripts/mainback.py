# Writes the battle screen's background and its decorative strip, which share
# the gold frame of the player's map:
#   python3 mainback.py ../battle-back.svg ../battle-strip.svg
# The script only saves typing the frames, sockets and rivets; the geometry of
# the maps is worked out here exactly as the battle screen lays them out.
import sys

f = lambda v: ('%.1f' % v).rstrip('0').rstrip('.')

# ---------------------------------------------------------------- geometry
# The battle screen places its controls in twips, 15 to a pixel, rounded to
# the nearest pixel. A map is 19 x 9 cells of 30 px (450 twips) whose size
# counts its 1 px grid lines as plain twips: 19 * 450 + 18 and 9 * 450 + 8.
TW = 15.0
px = lambda twips: int(round(twips / TW))
MAP_W, MAP_H = px(19 * 450 + 18), px(9 * 450 + 8)   # 571 x 271
UPPER = (px(180), px(170), MAP_W, MAP_H)             # the computer's map, (12, 11)
LOWER = (px(180), px(4775), MAP_W, MAP_H)            # the player's map, (12, 318)
STRIP = (px(495), px(4680), px(7935), px(195))       # Picture1, (33, 312) 529 x 13
BANNER = (px(480), px(4360), px(7920), px(270))      # Label_Msg, (32, 291) 528 x 18
PORTRAIT = (px(8910), px(90), px(3225), px(6645))    # CharaImg, (594, 6) 215 x 443

# The gold frame around a map: three 1 px lines just outside its edge, from
# the outside in. The strip repeats them where it covers the player's map's
# top edge, so both pictures use these very colours, flat (no gradient), so
# the frame runs on through the strip without a seam.
FRAME = ['#5a4420', '#d8b46a', '#9a7838']


def frame(x, y, w, h):
    """The three frame lines around the rectangle (x, y, w, h)."""
    s = []
    for i, colour in enumerate(FRAME):
        d = 3 - i          # the outer line lies 3 px outside, the inner 1 px
        s.append('<rect x="%s" y="%s" width="%s" height="%s" fill="none" stroke="%s" stroke-width="1"/>'
                 % (f(x - d + 0.5), f(y - d + 0.5), f(w + 2 * d - 1), f(h + 2 * d - 1), colour))
    return '    ' + '\n    '.join(s) + '\n'


def well(x, y, w, h, name):
    return '''  <!-- %s: a dark well, its gold frame hugging the map -->
  <g>
    <rect x="%s" y="%s" width="%s" height="%s" rx="3" fill="#03060c"/>
    <rect x="%s" y="%s" width="%s" height="%s" rx="2" fill="none" stroke="#2c3b57" stroke-width="1" opacity="0.8"/>
    <rect x="%s" y="%s" width="%s" height="%s" fill="#05080f"/>
%s    <!-- corner studs -->
%s  </g>
''' % (name, f(x - 7), f(y - 7), f(w + 14), f(h + 14), f(x - 6.5), f(y - 6.5), f(w + 13), f(h + 13),
       f(x), f(y), f(w), f(h), frame(x, y, w, h),
       ''.join('    <rect x="%s" y="%s" width="4" height="4" fill="#e6c885" stroke="#5a4420" stroke-width="1"/>\n'
               % (f(cx - 2.5), f(cy - 2.5))
               for cx, cy in ((x - 2, y - 2), (x + w + 1, y - 2), (x - 2, y + h + 1), (x + w + 1, y + h + 1))))


def background(path):
    ux, uy, uw, uh = UPPER
    lx, ly, lw, lh = LOWER
    bx, by, bw, bh = BANNER
    out = []
    out.append('''<?xml version="1.0" encoding="UTF-8"?>
<!-- Battle screen background, 809 x 603 (written by scripts/mainback.py). The
     program puts on it: the computer's map grid at (%d, %d) and the player's at
     (%d, %d), each %d x %d, each hugged by a three-line gold frame; the banner
     line at (%d, %d) with the shot icons at y 292; the decorative strip at
     (%d, %d), which carries the player's map's top frame line where it covers
     it; the portrait at (%d, %d), %d x %d; below it the unit panel with its texts
     and 23 x 23 icons. This picture only gives them wells, frames and calm
     panels; it carries none of their texts. -->
<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
     width="809" height="603" viewBox="0 0 809 603">
''' % (ux, uy, lx, ly, uw, uh, bx, by, STRIP[0], STRIP[1], *PORTRAIT))
    out.append('''  <defs>
    <linearGradient id="hull" x1="0" y1="0" x2="0.35" y2="1">
      <stop offset="0" stop-color="#1d2a40"/>
      <stop offset="0.5" stop-color="#152036"/>
      <stop offset="1" stop-color="#0f182b"/>
    </linearGradient>
    <!-- brushed metal: fine horizontal streaks -->
    <filter id="brushed" x="0" y="0" width="1" height="1" filterUnits="objectBoundingBox">
      <feTurbulence type="fractalNoise" baseFrequency="0.004 0.6" numOctaves="2" seed="8" result="n"/>
      <feColorMatrix in="n" type="matrix"
        values="0 0 0 0 0.55  0 0 0 0 0.62  0 0 0 0 0.75  0 0 0 -1.4 0.95"/>
    </filter>
    <linearGradient id="brass" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#e6c885"/>
      <stop offset="0.45" stop-color="#b38f4c"/>
      <stop offset="1" stop-color="#7a5f2e"/>
    </linearGradient>
    <linearGradient id="brassV" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#e6c885"/>
      <stop offset="1" stop-color="#8a6c35"/>
    </linearGradient>
    <linearGradient id="navyPanel" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#13223d"/>
      <stop offset="1" stop-color="#0c1730"/>
    </linearGradient>
    <linearGradient id="slatePanel" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#263244"/>
      <stop offset="1" stop-color="#1b2434"/>
    </linearGradient>
    <radialGradient id="rivet" cx="0.35" cy="0.3" r="0.75">
      <stop offset="0" stop-color="#f2dca0"/>
      <stop offset="0.5" stop-color="#a8843f"/>
      <stop offset="1" stop-color="#4a3a1a"/>
    </radialGradient>
    <g id="rivetG"><circle r="2.3" fill="#05080f" opacity="0.6" cx="0.6" cy="0.8"/><circle r="2" fill="url(#rivet)"/></g>
    <!-- a recessed socket for one 23 x 23 unit icon (top-left at 0,0) -->
    <g id="socket">
      <rect x="-2" y="-2" width="27" height="27" rx="2" fill="#060b16"/>
      <rect x="-1.5" y="-1.5" width="26" height="26" rx="1.5" fill="none" stroke="#3a4a66" stroke-width="1"/>
      <path d="M-1.5 24.5 H24.5 V-1.5" fill="none" stroke="#5b6f92" stroke-width="1" opacity="0.7"/>
      <rect x="0" y="0" width="23" height="23" fill="#0b1526"/>
    </g>
  </defs>

  <!-- the hull of the console -->
  <rect width="809" height="603" fill="url(#hull)"/>
  <rect width="809" height="603" fill="#000" filter="url(#brushed)" opacity="0.25"/>
  <!-- panel seams -->
  <g stroke="#070c17" stroke-width="1.2" opacity="0.9">
    <path d="M602 452.5 H809"/>
  </g>
  <g stroke="#2c3b57" stroke-width="1" opacity="0.8">
    <path d="M602 453.5 H809"/>
  </g>
''')
    out.append(well(*UPPER, "the computer's map"))
    # The banner band between the maps: the banner's text and the shot icons
    # sit on its flat navy, between the upper frame and the strip.
    top = uy + uh + 5
    bottom = STRIP[1] - 2
    out.append('''  <!-- banner band between the maps -->
  <rect x="%s" y="%s" width="%s" height="%s" rx="2" fill="#0a1322"/>
  <path d="M%s %s H%s" stroke="#2c3b57" stroke-width="1"/>
  <g fill="#b38f4c">
    <path d="M%s %s l6 5 -6 5 z" opacity="0.85"/>
    <path d="M%s %s l-6 5 6 5 z" opacity="0.85"/>
  </g>
''' % (f(ux - 3), f(top), f(uw + 6), f(bottom - top), f(ux - 3), f(bottom + 0.5), f(ux + uw + 3),
       f(bx - 18), f(by + 4), f(bx + bw + 18), f(by + 4)))
    out.append(well(*LOWER, "the player's map"))
    # The strip's rail runs on over the whole width of the frame.
    out.append('  <rect x="%s" y="%s" width="%s" height="%s" fill="#0a1322"/>\n'
               % (f(lx - 3), f(STRIP[1]), f(lw + 6), f(ly - 3 - STRIP[1])))
    out.append('''
  <!-- the portrait frame -->
  <rect x="589" y="1" width="220" height="453" fill="#03060c"/>
  <rect x="591.5" y="3.5" width="220" height="448" fill="none" stroke="url(#brassV)" stroke-width="1"/>
  <rect x="594" y="6" width="215" height="443" fill="#0a1120"/>

  <!-- unit panel: player above (navy), computer below (slate) -->
  <g>
    <rect x="603" y="455" width="203" height="145" rx="3" fill="#03060c"/>
    <rect x="606.5" y="457.5" width="196" height="140" rx="2" fill="none" stroke="url(#brass)" stroke-width="1"/>
    <rect x="608" y="459" width="193" height="62" fill="url(#navyPanel)"/>
    <rect x="608" y="523" width="193" height="73" fill="url(#slatePanel)"/>
    <!-- heading bands behind the two headings -->
    <rect x="608" y="459" width="193" height="13" fill="#0a1428" opacity="0.8"/>
    <rect x="608" y="523" width="193" height="12" fill="#141c2a" opacity="0.8"/>
    <path d="M608 472.5 H801 M608 535.5 H801" stroke="#3a4a66" stroke-width="1" opacity="0.6"/>
    <!-- small brass ticks beside the headings -->
    <g fill="#b38f4c" opacity="0.9">
      <rect x="615" y="464" width="30" height="1.5"/><rect x="755" y="464" width="38" height="1.5"/>
      <rect x="615" y="528" width="30" height="1.5"/><rect x="755" y="528" width="38" height="1.5"/>
    </g>
''')
    sockets = [(711, 472), (736, 472), (761, 472), (686, 497), (711, 497), (736, 497), (761, 497),
               (712, 535), (737, 535), (762, 535), (687, 560), (712, 560), (737, 560), (762, 560)]
    for x, y in sockets:
        out.append('    <use xlink:href="#socket" x="%d" y="%d"/>\n' % (x, y))
    out.append('  </g>\n')
    rivets = [(3, 3), (3, 300), (3, 599), (596, 599), (805, 599), (805, 456), (598, 456), (586, 3)]
    out.append('  <g id="rivets">\n')
    for x, y in rivets:
        out.append('    <use xlink:href="#rivetG" x="%s" y="%s"/>\n' % (f(x), f(y)))
    out.append('  </g>\n</svg>\n')
    open(path, 'w').write(''.join(out))


def strip(path):
    sx, sy, sw, sh = STRIP
    lx, ly, lw, lh = LOWER
    shows = ly - sy                  # rows of the strip above the player's map: 6
    # The frame's top lines of the player's map, in the strip's own rows.
    lines = ''.join('  <rect x="0" y="%d" width="%d" height="1" fill="%s"/>\n' % (ly - 3 + i - sy, sw, c)
                    for i, c in enumerate(FRAME))
    rail = ly - 3 - sy               # rows above the frame: the rail, 3
    # A tick above the centre of every map column (cells 30 px, 29 px of
    # picture after the 1 px line that starts the grid).
    centre = lx + lw / 2.0 - sx      # the ornament sits over the map's centre
    ticks = []
    for col in range(19):
        cx = lx + 1 + 30 * col + 14.5 - sx
        if 3 <= cx <= sw - 3 and abs(cx - centre) > 46:
            major = col % 3 == 0
            ticks.append('    <rect x="%s" y="%s" width="1" height="%s" opacity="%s"/>\n'
                         % (f(cx - 0.5), f(0.5 if major else 1), f(rail - (0.5 if major else 1)),
                            '0.95' if major else '0.6'))
    out = '''<?xml version="1.0" encoding="UTF-8"?>
<!-- The strip between the banner and the player's map, %d x %d (written by
     scripts/mainback.py), shown at (%d, %d). The player's map is drawn over
     its lower rows: only the top %d show. They hold a thin rail with a tick
     above the centre of every map column, the map's gold top frame line
     (the same lines as the background's, so the frame runs on through the
     strip) and, over the map's centre, a brass ornament with an amber gem.
     The rows under the map repeat the frame's inner colour. -->
<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">
  <!-- the rail -->
  <rect width="%d" height="%d" fill="#0a1322"/>
  <rect y="%d" width="%d" height="%d" fill="%s"/>
  <g fill="#8fa3c4">
%s  </g>
  <!-- the map's top frame -->
%s  <!-- the centre ornament over the map's centre: a brass clasp with an amber
       gem set on the frame, and a tapering brass spike with a stud each side -->
  <g transform="translate(%s 0)" stroke="#5a4420">
    <path d="M9 0.5 L38 1.5 L9 2.5 Z M-9 0.5 L-38 1.5 L-9 2.5 Z" fill="#d8b46a" stroke-width="0.5"/>
    <circle cx="42.5" cy="1.5" r="1.4" fill="#d8b46a" stroke-width="0.5"/>
    <circle cx="-42.5" cy="1.5" r="1.4" fill="#d8b46a" stroke-width="0.5"/>
    <path d="M0 -0.5 L9 %s L0 %s L-9 %s Z" fill="#d8b46a" stroke-width="1"/>
    <path d="M0 1.2 L5 %s L0 %s L-5 %s Z" fill="#ff9d2e" stroke="none"/>
    <path d="M0 1.2 L2.5 %s L0 %s Z" fill="#ffe9a8" stroke="none"/>
  </g>
</svg>
''' % (sw, sh, sx, sy, shows,
       sw, sh, sw, sh,
       sw, sh, shows, sw, sh - shows, FRAME[2],
       ''.join(ticks),
       lines,
       f(centre),
       f(shows / 2.0), f(shows + 0.5), f(shows / 2.0),
       f(shows / 2.0), f(shows - 1.2), f(shows / 2.0),
       f(shows / 2.0), f(shows / 2.0 + 0.6))
    open(path, 'w').write(out)


background(sys.argv[1])
strip(sys.argv[2])
