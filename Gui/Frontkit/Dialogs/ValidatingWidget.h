#pragma once

#include <QWidget>

namespace Ordane {
namespace Gui {

// A widget that can check its own input, so that a dialog hosting it closes only on acceptable input.
class ValidatingWidget : public QWidget {
    Q_OBJECT

public:
    explicit ValidatingWidget(QWidget* parent = nullptr);
    ~ValidatingWidget() override;

    // True when the input may be accepted; may tell the user why not.
    virtual bool Validate() = 0;
};

} // namespace Gui
} // namespace Ordane
