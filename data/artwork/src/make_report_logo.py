#!/usr/bin/env python3
"""Writes the SVG source of the logo at the top of the printed report
(1182 x 287): two crossed wheat ears, the "ZQMM" lettering and a row of
kernels under it. The report uses it as a 16-colour PNG:

Run from data/artwork:
    python3 src/make_report_logo.py
    rsvg-convert src/report_logo.svg -o /tmp/logo.png   (or Qt's QSvgRenderer)
    convert /tmp/logo.png -colors 16 -fill white -opaque "#FEFEFE" PNG8:../VorzZQMlogo.png
"""
import os

from make_artwork import ear, GOLD, GOLD_DARK, GREEN, TEXT

HERE = os.path.dirname(os.path.abspath(__file__))

W, H = 1182, 287


def logo():
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" '
           f'viewBox="0 0 {W} {H}">',
           f'<rect width="{W}" height="{H}" fill="#FFFFFF"/>']
    # The badge: a green rounded square with two crossed ears in it.
    out.append(f'<rect x="14" y="14" width="259" height="259" rx="38" fill="{GREEN}"/>')
    out.append(f'<rect x="26" y="26" width="235" height="235" rx="30" fill="none" '
               f'stroke="{GOLD}" stroke-width="4"/>')
    out.append(ear(98, 252, 8, 1.05, GOLD, "#F1DC93"))
    out.append(ear(190, 252, -8, 1.05, GOLD, "#F1DC93"))
    # The lettering.
    out.append(f'<text x="312" y="168" font-family="DejaVu Sans" font-weight="bold" '
               f'font-size="158" letter-spacing="10" fill="{GREEN}">ZQMM</text>')
    # A line of kernels under the lettering, growing from left to right like
    # the bars of a moisture scale.
    x = 318
    for i in range(14):
        h = 14 + i * 2.0
        out.append(f'<ellipse cx="{x:.1f}" cy="{244 - h / 2:.1f}" rx="{h * 0.36:.1f}" '
                   f'ry="{h / 2:.1f}" fill="{GOLD if i % 2 == 0 else GOLD_DARK}"/>')
        x += h * 0.72 + 21
    out.append(f'<rect x="312" y="254" width="{x - 312:.0f}" height="6" fill="{TEXT}"/>')
    out.append('</svg>')
    return "\n".join(out)


if __name__ == "__main__":
    with open(os.path.join(HERE, "report_logo.svg"), "w", encoding="utf-8") as f:
        f.write(logo() + "\n")
