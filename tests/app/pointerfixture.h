#pragma once

#include <QByteArray>

// A small valid cursor file: a size x size 32-bit image with its hot spot at (hotX, hotY).
inline QByteArray tinyCursor(int size = 2, int hotX = 1, int hotY = 1)
{
    QByteArray bytes;
    const auto u8 = [&](int v) { bytes.append(char(v & 0xff)); };
    const auto u16 = [&](int v) {
        u8(v);
        u8(v >> 8);
    };
    const auto u32 = [&](int v) {
        u16(v & 0xffff);
        u16((v >> 16) & 0xffff);
    };
    const int maskRow = ((size + 31) / 32) * 4;
    const int imageBytes = 40 + size * size * 4 + size * maskRow;
    u16(0), u16(2), u16(1); // reserved, cursor, one image
    u8(size), u8(size), u8(0), u8(0);
    u16(hotX), u16(hotY);
    u32(imageBytes), u32(6 + 16); // size and offset of the image
    u32(40), u32(size), u32(size * 2), u16(1), u16(32), u32(0), u32(0), u32(0), u32(0), u32(0),
        u32(0);
    for (int i = 0; i < size * size; ++i)
        u32(int(0xff202020)); // opaque dark pixels
    bytes.append(QByteArray(size * maskRow, '\0'));
    return bytes;
}

// A small valid icon file (".ico"): the same image in an icon directory.
inline QByteArray tinyIcon(int size = 2)
{
    QByteArray bytes = tinyCursor(size, 1, 32); // an icon's entry holds planes and bit count
    bytes[2] = 1;
    return bytes;
}
