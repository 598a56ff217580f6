#pragma once

#include <string>

#include <QMap>

// One converted file on its way through the export modules: the item it came from, its path and how far each
// exporter has got with it. Copyable and movable.
class ExporterTask {
public:
    // How far one exporter has got with the file.
    enum State {
        // Queued or being exported.
        InProgress = 1,
        Failed = 2,
        // Exported.
        Done = 3,
        // Nothing to do: the exporter was off. Counts as Done, but nothing was exported.
        Skipped = 4
    };

    ExporterTask(const std::string& itemUid, const std::string& destinationPath);

    const std::string& GetItemUid() const { return m_itemUid; }
    const std::string& GetDestinationPath() const { return m_destinationPath; }

    void SetState(int exporterId, State state);
    // 0 for an exporter without a state.
    int GetState(int exporterId) const;
    // InProgress while any exporter is at work, else Failed if any failed, else Done (also with no exporter).
    State GetState() const;

private:
    std::string m_itemUid;
    std::string m_destinationPath;
    // By exporter id.
    QMap<int, State> m_states;
};
