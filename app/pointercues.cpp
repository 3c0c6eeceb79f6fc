#include "app/pointercues.h"

#include <QtEndian>

void PointerCue(FormControls& controls, CueElement element)
{
    if (controls.isBusy())
        return;
    switch (element) {
    case CueElement::Button:
        controls.setPointer(FormControls::PointerHand);
        break;
    case CueElement::Background:
    case CueElement::Frame:
    case CueElement::Option:
    case CueElement::TextBox:
    case CueElement::List:
        controls.setPointer(FormControls::PointerArrow);
        break;
    case CueElement::FormatOption:
    case CueElement::ProgressBar:
        break;
    }
}

ShownPointer ShownPointerFor(int shape, bool handImageLoaded)
{
    if (shape == FormControls::PointerBusy)
        return ShownPointer::Busy;
    if (shape == FormControls::PointerHand && handImageLoaded)
        return ShownPointer::Hand;
    return ShownPointer::Arrow;
}

QPoint CursorHotspot(const QByteArray& cursorFile)
{
    // Header: reserved 0, type 2 (cursor), count; then 16-byte entries whose planes and
    // bit-count fields hold the hotspot's x and y.
    if (cursorFile.size() < 6 + 16)
        return {-1, -1};
    const auto* p = reinterpret_cast<const uchar*>(cursorFile.constData());
    if (qFromLittleEndian<quint16>(p) != 0 || qFromLittleEndian<quint16>(p + 2) != 2 ||
        qFromLittleEndian<quint16>(p + 4) == 0)
        return {-1, -1};
    return {qFromLittleEndian<quint16>(p + 6 + 4), qFromLittleEndian<quint16>(p + 6 + 6)};
}
