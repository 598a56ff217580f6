#pragma once

#include <QMap>
#include <QString>
#include <QVariant>
#include <QWidget>

namespace Ordane {
namespace Gui {

// A control panel whose controls' states can be copied to another panel of the same kind: the windowed and the
// full-screen panels hand their positions over through this map when the preview switches between them. The base
// has no controls of its own, so it gives an empty map and takes nothing. GUI thread only.
class StateWidget : public QWidget
{
    Q_OBJECT

public:
    explicit StateWidget(QWidget* parent = nullptr);
    ~StateWidget() override;

    virtual QMap<QString, QVariant> GetControlStates() const;
    virtual void SetControlStates(const QMap<QString, QVariant>& states);
};

} // namespace Gui
} // namespace Ordane
