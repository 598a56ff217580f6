/*
 * Compiles the AddStack forms that the header declares extern; a form listed there but not here
 * would leave its users with a link error.
 */
#include "Gui/Frontkit/Base/AddStackForms.h"

namespace Ordane {

template const std::logic_error AddStack<std::logic_error>(const std::logic_error&);
template const std::invalid_argument AddStack<std::invalid_argument>(const std::invalid_argument&);
template const Exception& AddStack<Exception>(const Exception&);
template const Core::MethodIsNotApplicable& AddStack<Core::MethodIsNotApplicable>(const Core::MethodIsNotApplicable&);

} // namespace Ordane
