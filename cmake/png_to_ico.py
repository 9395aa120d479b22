#!/usr/bin/env python3
"""Windows icons (.ico) from PNG pictures, for the resource script of the Windows shell.

    png_to_ico.py icon OUT.ico IN.png [IN.png ...]
        One icon file holding each picture as one image. Images below 256 pixels are stored uncompressed (32-bit
        colour with alpha and the 1-bit mask), which every Windows reads; a 256-pixel image keeps its PNG bytes.

    png_to_ico.py resources OUT.rc ICON_DIR IN.png [IN.png ...]
        One icon file per picture in ICON_DIR, named after it (128.png -> 128.ico), and a resource script that
        lists each as an ICON resource whose number is the file's name. These keep their PNG bytes whatever their
        size (a third of the uncompressed size); every Windows from Vista on, and Wine, reads such icons.

Reads 8-bit PNG files (grey, grey with alpha, RGB, RGBA, palette with transparency), not interlaced. Only the
standard library is used.
"""

import os
import struct
import sys
import zlib


def decode_png(data):
    """Returns (width, height, rows) with rows of (r, g, b, a) tuples, top row first."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    pos = 8
    width = height = depth = colour = interlace = None
    palette = []
    transparency = b""
    compressed = bytearray()
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = [tuple(body[i:i + 3]) for i in range(0, len(body), 3)]
        elif kind == b"tRNS":
            transparency = body
        elif kind == b"IDAT":
            compressed += body
        elif kind == b"IEND":
            break
    if depth != 8 or interlace != 0:
        raise ValueError("only 8-bit, non-interlaced PNG files are read")
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour]
    raw = zlib.decompress(bytes(compressed))
    stride = width * channels
    rows = []
    previous = bytearray(stride)
    at = 0
    for _ in range(height):
        kind = raw[at]
        line = bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                predictor = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[i] = (line[i] + predictor) & 255
        previous = line
        pixels = []
        for x in range(width):
            v = line[x * channels:(x + 1) * channels]
            if colour == 6:
                pixels.append(tuple(v))
            elif colour == 2:
                pixels.append((v[0], v[1], v[2], 255))
            elif colour == 0:
                pixels.append((v[0], v[0], v[0], 255))
            elif colour == 4:
                pixels.append((v[0], v[0], v[0], v[1]))
            else:
                r, g, b = palette[v[0]]
                a = transparency[v[0]] if v[0] < len(transparency) else 255
                pixels.append((r, g, b, a))
        rows.append(pixels)
    return width, height, rows


def bitmap_image(width, height, rows):
    """The image as an icon stores it uncompressed: header, colour rows bottom up, then the mask."""
    header = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    colour = bytearray()
    for pixels in reversed(rows):
        for r, g, b, a in pixels:
            colour += bytes((b, g, r, a))
    mask_stride = ((width + 31) // 32) * 4
    mask = bytearray()
    for pixels in reversed(rows):
        line = bytearray(mask_stride)
        for x, (_, _, _, a) in enumerate(pixels):
            if a == 0:
                line[x // 8] |= 0x80 >> (x % 8)
        mask += line
    return header + bytes(colour) + bytes(mask)


def png_size(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise ValueError("not a PNG file")
    return struct.unpack(">II", data[16:24])


def icon_file(pngs, compressed=False):
    entries = []
    for data in pngs:
        if compressed:
            width, height = png_size(data)
            image = data
        else:
            width, height, rows = decode_png(data)
            image = data if width >= 256 or height >= 256 else bitmap_image(width, height, rows)
        entries.append((width, height, image))
    out = bytearray(struct.pack("<HHH", 0, 1, len(entries)))
    offset = 6 + 16 * len(entries)
    for width, height, image in entries:
        out += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    for _, _, image in entries:
        out += image
    return bytes(out)


def write_if_changed(path, data):
    if os.path.exists(path):
        with open(path, "rb") as f:
            if f.read() == data:
                return
    with open(path, "wb") as f:
        f.write(data)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def main(argv):
    if len(argv) >= 4 and argv[1] == "icon":
        write_if_changed(argv[2], icon_file([read(p) for p in argv[3:]]))
        return 0
    if len(argv) >= 5 and argv[1] == "resources":
        rc_path, icon_dir = argv[2], argv[3]
        os.makedirs(icon_dir, exist_ok=True)
        lines = ["// Made by cmake/png_to_ico.py: one ICON resource per button icon.\n"]
        for png in argv[4:]:
            number = os.path.splitext(os.path.basename(png))[0]
            ico = os.path.join(icon_dir, number + ".ico")
            write_if_changed(ico, icon_file([read(png)]))
            lines.append('%s ICON "%s"\n' % (number, ico.replace("\\", "/")))
        write_if_changed(rc_path, "".join(lines).encode("utf-8"))
        return 0
    sys.stderr.write(__doc__)
    return 2


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv))
    except (OSError, ValueError, KeyError, zlib.error) as error:
        sys.stderr.write("png_to_ico.py: %s\n" % error)
        sys.exit(1)
