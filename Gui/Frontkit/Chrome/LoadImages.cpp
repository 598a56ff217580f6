#include "Gui/Frontkit/Chrome/LoadImages.h"

namespace Ordane {
namespace Gui {

void LoadImages(QList<QPixmap>& list, const QString& fileName, int count)
{
    if (count < 1)
        return;
    const QPixmap strip(fileName);
    const int frameWidth = strip.width() / count;
    for (int i = 0; i < count; ++i) {
        // QPixmap::copy of an empty rectangle would give the whole strip: a strip too narrow has no frames.
        list.append(frameWidth > 0 ? strip.copy(i * frameWidth, 0, frameWidth, strip.height()) : QPixmap());
    }
}

} // namespace Gui
} // namespace Ordane
