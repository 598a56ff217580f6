#pragma once

#include <QString>

class QObject;

namespace Ordane {
namespace Gui {

// Matches objects by their exact, case-sensitive object name, e.g. with std::find_if over a menu's actions.
class ObjectNameComparator {
public:
    explicit ObjectNameComparator(const QString& name);

    // False for a null object.
    bool operator()(QObject* object) const;

private:
    QString m_name;
};

} // namespace Gui
} // namespace Ordane
