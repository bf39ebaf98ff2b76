#include "CommandLine/CommandUsage.h"

bool CommandUsage::oneFile(const QString& command, const CommandRequest& request, QString* error)
{
    if (request.files.size() == 1)
        return true;
    *error = QStringLiteral("%1 takes one library file: zimble5 %1 FILE.json.").arg(command);
    return false;
}

bool CommandUsage::refuse(const QString& message, QString* error)
{
    *error = message;
    return false;
}

bool CommandUsage::noExportChoice(const CommandRequest& request, QString* error)
{
    if (request.all || request.post > 0)
        return refuse(QStringLiteral("--all and --post are for export."), error);
    return true;
}

bool CommandUsage::noPictureOptions(const CommandRequest& request, QString* error)
{
    if (!request.out.isEmpty() || request.force)
        return refuse(QStringLiteral("--out and --force are for render and export."), error);
    return noExportChoice(request, error);
}
