#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

namespace iconrender {

// A Windows icon file holding the given square images, each stored as a PNG entry, which
// every Windows that Qt 6 runs on reads at any size. Sizes above 256 pixels cannot be stored.
QByteArray icoFile(const QList<QImage>& images);

} // namespace iconrender
