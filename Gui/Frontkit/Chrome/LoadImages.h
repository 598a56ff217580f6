#pragma once

#include <QList>
#include <QPixmap>
#include <QString>

namespace Ordane {
namespace Gui {

// Cuts the horizontal strip in fileName into count equal frames, left to right, and appends them to list; a
// remainder of the width is dropped. A missing file, or a strip narrower than count, gives null frames; a count
// below 1 appends nothing.
void LoadImages(QList<QPixmap>& list, const QString& fileName, int count);

} // namespace Gui
} // namespace Ordane
