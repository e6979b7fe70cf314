#!/usr/bin/env python3
"""Draws the first screen of `gridel --replay KEYS --snap-attrs` output as an SVG picture.

Usage: gridel --replay KEYS --snap-attrs | tools/snap-to-svg.py > screen.svg
(then, for example, `convert screen.svg screen.png`). Used for the pictures in docs/.
"""
import sys
from xml.sax.saxutils import escape

# The sixteen text-screen colours.
PALETTE = ["#000000", "#0000aa", "#00aa00", "#00aaaa", "#aa0000", "#aa00aa", "#aa5500",
           "#aaaaaa", "#555555", "#5555ff", "#55ff55", "#55ffff", "#ff5555", "#ff55ff",
           "#ffff55", "#ffffff"]
CELL_W, CELL_H = 10, 20
# Box-drawing characters as the arms they draw from the cell's centre: up, down, left, right.
ARMS = {"─": "lr", "│": "ud", "┌": "dr", "┐": "dl", "└": "ur", "┘": "ul", "┬": "dlr",
        "┴": "ulr", "├": "udr", "┤": "udl", "┼": "udlr"}
HALVES = {"▀": (0, 0, 1, 0.5), "▄": (0, 0.5, 1, 0.5), "▌": (0, 0, 0.5, 1), "▐": (0.5, 0, 0.5, 1),
          "█": (0, 0, 1, 1)}


def main():
    lines = sys.stdin.read().split("\n")
    start = lines.index("screen") + 1
    rows = lines[start:start + 25]
    attrs_at = lines.index("attrs", start) + 1
    attrs = lines[attrs_at:attrs_at + 25]
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{80 * CELL_W}" '
           f'height="{25 * CELL_H}" font-family="DejaVu Sans Mono" font-size="16" '
           f'shape-rendering="crispEdges">']
    out.append(f'<rect width="{80 * CELL_W}" height="{25 * CELL_H}" fill="{PALETTE[0]}"/>')
    for r in range(25):
        # Backgrounds as runs, so that no seam shows between the cells of one colour.
        c = 0
        while c < 80:
            bg = int(attrs[r][2 * c:2 * c + 2], 16) >> 4 & 7
            end = c
            while end < 80 and int(attrs[r][2 * end:2 * end + 2], 16) >> 4 & 7 == bg:
                end += 1
            if bg:
                out.append(f'<rect x="{c * CELL_W}" y="{r * CELL_H}" width="{(end - c) * CELL_W}" '
                           f'height="{CELL_H}" fill="{PALETTE[bg]}" stroke="none"/>')
            c = end
    for r in range(25):
        text = rows[r].ljust(80)
        for c in range(80):
            a = int(attrs[r][2 * c:2 * c + 2], 16)
            fg = PALETTE[a & 15]
            x, y = c * CELL_W, r * CELL_H
            ch = text[c]
            cx, cy = x + CELL_W / 2, y + CELL_H / 2
            if ch in HALVES:
                hx, hy, hw, hh = HALVES[ch]
                out.append(f'<rect x="{x + hx * CELL_W}" y="{y + hy * CELL_H}" '
                           f'width="{hw * CELL_W}" height="{hh * CELL_H}" fill="{fg}" stroke="none"/>')
            elif ch in ARMS:
                ends = {"u": (cx, y), "d": (cx, y + CELL_H), "l": (x, cy), "r": (x + CELL_W, cy)}
                for arm in ARMS[ch]:
                    ex, ey = ends[arm]
                    out.append(f'<line x1="{cx}" y1="{cy}" x2="{ex}" y2="{ey}" stroke="{fg}" '
                               f'stroke-width="1.5"/>')
            elif ch != " ":
                glyph = escape(ch, {"'": "&#39;"})
                out.append(f'<text x="{x}" y="{y + 15}" fill="{fg}" stroke="none">{glyph}</text>')
    out.append("</svg>")
    print("\n".join(out))


if __name__ == "__main__":
    main()
