#pragma once

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

namespace Ordane {
namespace Testing {

// A row's thumbnail for the look tests: a gradient, so that a scaled or misplaced picture shows.
inline QPixmap RowPreviewPicture()
{
    QPixmap picture(320, 240);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 320, 240);
    gradient.setColorAt(0, QColor(40, 110, 190));
    gradient.setColorAt(1, QColor(230, 160, 60));
    painter.fillRect(picture.rect(), gradient);
    return picture;
}

} // namespace Testing
} // namespace Ordane
