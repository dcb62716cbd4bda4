#pragma once

#include <string>

#include <QTemporaryDir>

// A folder of this test process's own for the files a test writes: the test processes of
// one binary run side by side in one working folder.
inline std::string scratchPath(const std::string& name) {
    static const QTemporaryDir folder;
    return folder.filePath(QString::fromStdString(name)).toStdString();
}
