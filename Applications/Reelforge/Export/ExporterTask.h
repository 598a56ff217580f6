#pragma once

// One converted file on its way through the export modules.
class ExporterTask {
public:
    // How far one exporter has got with the file.
    enum State {
        // Queued or being exported.
        InProgress = 1,
        Failed = 2,
        // Exported, or nothing to do.
        Done = 3
    };
};
