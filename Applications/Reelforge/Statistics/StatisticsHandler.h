#pragma once

// Placeholder: the usage statistics handler replaces this class with the same name, header and operations. Until
// then the Mediator holds none, and the events it reports go nowhere. GUI thread only.

#include <string>

#include <boost/container/flat_map.hpp>

class StatisticsHandler {
public:
    StatisticsHandler() = default;
    virtual ~StatisticsHandler();
    StatisticsHandler(const StatisticsHandler&) = delete;
    StatisticsHandler& operator=(const StatisticsHandler&) = delete;

    virtual void TrackConvertClicked();
    virtual void TrackExport(const std::string& moduleName, bool success,
                             const boost::container::flat_map<std::string, std::string>& moduleParameters);
    virtual void TrackApplicationStarted(const std::string& theme, const std::string& locale, bool firstLaunch);
};
