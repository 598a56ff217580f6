#pragma once

#include <string>

#include "Applications/Reelforge/Export/ExporterTask.h"

// What an export module reports about the files it was given (IExportModule::Initialize). Modules may call it from
// any thread.
class IExportModuleEventListener {
public:
    virtual ~IExportModuleEventListener() {}

    // The file's state at the exporter of that id (IExportModule::GetId) changed.
    virtual void FileStateChanged(const std::string& path, int exporterId, ExporterTask::State state) = 0;
};
