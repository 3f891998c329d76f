/*
 * Asks the dynamic linker which loaded file holds this function's own address and returns that
 * file's absolute path in GBK.
 */
#include "platform/ModuleFile.h"

#include <dlfcn.h>

#include <QFileInfo>

#include "platform/GbkText.h"

std::string GetThisModuleFileName()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&GetThisModuleFileName), &info) == 0 || !info.dli_fname)
        return std::string();
    const QString path = QFileInfo(QString::fromUtf8(info.dli_fname)).absoluteFilePath();
    return ToGbk(path);
}
