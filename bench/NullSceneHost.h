// A scene host that answers every operation with false or nothing; a benchmark derives from it
// and answers only what its path asks, as fast as it can.
#pragma once

#include "qorvexa/SceneHost.h"

// Holds no data, so calls leave nothing behind and their order does not matter. The override marks
// turn a changed signature in SceneHost into a compile error here.
class NullSceneHost : public SceneHost {
public:
    // The snapshot is not touched, so it keeps whatever the caller had in it.
    bool PollSceneChanges(SceneSnapshot*, int) override { return false; }
    bool IsSceneReady() override { return false; }
    // The request is dropped without a sign to the caller, as there is no return value.
    void SetNodeHidden(QorVexa::ID, bool, int) override {}
    bool CenterOnNode(QorVexa::ID, double) override { return false; }
    bool GetNodeInfo(QorVexa::ID, NodeInfo*) override { return false; }
    bool ShowBoundingBox(QorVexa::ID, int) override { return false; }
    // False comes back with the vector as it was passed, not cleared: three records in it
    // beforehand are still three afterwards.
    bool GetMaterialLibrary(std::vector<MaterialRecord>*, int) override { return false; }
    // Nothing is written through the int pointer, so after false the caller's variable holds its
    // earlier value.
    bool AddMaterial(MaterialRecord*, int*, int) override { return false; }
    bool UpdateMaterial(MaterialRecord*, int) override { return false; }
    void DeleteMaterial(int, int) override {}
    bool LoadTextureImage(std::string, QImage*, int) override { return false; }
    // With no result to test, the caller sees only the set itself, which stays empty only if it
    // was passed in empty.
    void GetUsedMaterialNames(std::set<std::string>*, int) override {}
    bool GetTextureFolder(std::string*) override { return false; }
    // As with the material names, the map is left as passed and no result tells that nothing was
    // filled in.
    void GetMaterialSchemes(SchemeMap*, int) override {}
    bool AddScheme(std::string, int) override { return false; }
    bool RenameScheme(std::string, std::string, int) override { return false; }
    bool DeleteScheme(std::string, int) override { return false; }
    bool GetUsedSchemeModels(UsedModelSet*, int) override { return false; }
    bool AddSchemeModel(std::string, std::string, int, int) override { return false; }
    bool SetSchemeModelMaterial(std::string, std::string, int, int) override { return false; }
    bool DeleteSchemeModel(std::string, std::string, int) override { return false; }
    bool RelayBlockRequest(int, std::string, double, int) override { return false; }
    // An empty string is the only sign here that there is no path, since this call has no bool to
    // return.
    std::string GetTempImagePath(std::string) override { return std::string(); }
    std::string RelayTextQuery() override { return std::string(); }
    void RelayTextPair(std::string, std::string) override {}
    bool RelayIntRequestA(int) override { return false; }
    bool RelayIntRequestB(int) override { return false; }
    bool RelayIntRequestC(int) override { return false; }
    bool UpdateScene(int) override { return false; }
    bool RelayIntPair(int, int) override { return false; }
    // A derived class that answers this must fill the vector and return true itself; nothing here
    // does part of the work.
    bool GetWaterStyles(std::vector<WaterStyle>*) override { return false; }
    bool GetWaterModels(std::vector<WaterModel>*) override { return false; }
    bool SetWaterStyleParameter(std::string, WaterStyleParameter*) override { return false; }
    bool CommitWaterChanges(int) override { return false; }
    bool AddWaterStyle(std::string, std::string) override { return false; }
    bool RenameWaterStyle(std::string, std::string) override { return false; }
    bool DeleteWaterStyle(std::string) override { return false; }
    bool SetWaterModelStyle(std::string, std::string) override { return false; }
};
