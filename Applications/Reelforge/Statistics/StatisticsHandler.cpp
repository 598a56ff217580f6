#include "Applications/Reelforge/Statistics/StatisticsHandler.h"

StatisticsHandler::~StatisticsHandler() = default;

void StatisticsHandler::TrackConvertClicked() {}

void StatisticsHandler::TrackExport(const std::string&, bool,
                                    const boost::container::flat_map<std::string, std::string>&)
{
}

void StatisticsHandler::TrackApplicationStarted(const std::string&, const std::string&, bool) {}
