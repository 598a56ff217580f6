#pragma once

#include <string>

namespace Ordane {
namespace Gui {

// Receives the files dragged onto or dropped on watched widgets. Never deleted through this interface.
class IDragDropEventFilterObserver {
public:
    // The URL's text on drag enter, its local path on drag move (UTF-8); true takes the drag.
    virtual bool HandleFileDrag(const std::string& path) = 0;
    // The dropped URL's local path (UTF-8), empty for a URL that names no local file.
    virtual bool HandleFileDrop(const std::string& path) = 0;

protected:
    ~IDragDropEventFilterObserver() = default;
};

} // namespace Gui
} // namespace Ordane
