// The callback interface the block-library and tree-manager modules call, and their entry
// points that this module calls.
#pragma once

#include <string>

namespace QorVexa {
// Calls go through the virtual table, so adding, removing or reordering functions here breaks any
// library not rebuilt with this header. The operations carry the same names and parameter types as
// those in SceneHost.
class IVexa_RDBlockLibManager {
public:
    virtual ~IVexa_RDBlockLibManager() = default;
    virtual bool RelayBlockRequest(int a, std::string text, double value, int b) = 0;
    virtual std::string GetTempImagePath(std::string hint) = 0;
    virtual std::string RelayTextQuery() = 0;
    virtual void RelayTextPair(std::string a, std::string b) = 0;
    virtual bool RelayIntRequestA(int value) = 0;
    virtual bool RelayIntRequestB(int value) = 0;
    virtual bool RelayIntRequestC(int value) = 0;
    virtual bool UpdateScene(int value) = 0;
    virtual bool RelayIntPair(int a, int b) = 0;
};
}  // namespace QorVexa

// Passed by non-const reference to SelectBlock, which can therefore change the strings. Both sides
// must agree on the layout of std::string.
struct Data2D3DDwgFile {
    std::string s1, s2, s3, s4, s5, s6;
};

namespace QorVexaRDBlockLibManager {
bool Init(QorVexa::IVexa_RDBlockLibManager* adapter, void* reserved);
bool SelectBlock(Data2D3DDwgFile& file, int mode, bool flag);
}  // namespace QorVexaRDBlockLibManager

namespace QorVexaTreeManager {
// Takes the same interface type as the block library's Init, so one adapter object can serve both.
bool Init(QorVexa::IVexa_RDBlockLibManager* adapter, void* reserved);
}

enum VexaSoftwareType : int { VexaSoftwareDefault = 0, VexaSoftwareExtension = 1 };
class CVexaLibUitils {
public:
    static VexaSoftwareType GetSoftwareType();
};
