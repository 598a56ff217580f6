#pragma once

#include "Gui/Frontkit/IApplicationDialogs.h"

namespace Ordane {
namespace Gui {

// The application's dialogs as the framework has them: the e-mail sign-up (EmailDialog) and an error AlertBox.
// Holds nothing between calls. GUI thread only.
class ApplicationDialogs : public IApplicationDialogs {
public:
    int RunSignUp(QWidget* parent) override;
    void ShowUnhandledExceptionAlert() override;
};

} // namespace Gui
} // namespace Ordane
