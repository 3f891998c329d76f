// MemoryHost: a complete scene host over one scene document held in memory (see
// SceneDocument.h for the JSON schema). Every SceneHost operation works on the document; the
// view operations (centring, bounding boxes, hiding) are recorded for a host window to show;
// every call is reported to an optional observer.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "qorvexa/SceneHost.h"

class QTemporaryDir;

namespace QorVexaDemo {
class SceneDocument;
struct NodeEntry;

// One host call as text, for a log: the operation, its arguments and its answer.
struct HostCallNote {
    QString operation, arguments, result;
};
}  // namespace QorVexaDemo

class MemoryHost : public SceneHost {
public:
    using Observer = std::function<void(const QorVexaDemo::HostCallNote&)>;
    // Whether the observer wants a call of this operation written out; when it does not, the
    // note carries the answer ("true" or "false") alone. A log that folds a run of calls into
    // one line needs the first call's text only, and writing out a million is most of the cost.
    using DetailWanted = std::function<bool(const char* operation)>;
    static constexpr qint64 kDefaultPixelBudget = 64ll * 1024 * 1024;  // pixels

    MemoryHost();
    ~MemoryHost() override;

    // --- the document ---
    // Replaces the document; on failure the current one stays and error says why.
    bool LoadFile(const QString& path, QString* error);
    // baseFolder resolves a relative texture folder; sourcePath becomes FilePath() (may be empty).
    bool LoadJson(const QByteArray& json, const QString& baseFolder, const QString& sourcePath, QString* error);
    // Writes the document atomically (a temporary file beside path, then renamed over it).
    bool SaveFile(const QString& path, QString* error);
    QByteArray ToJson() const;
    bool IsLoaded() const { return m_doc != nullptr; }
    bool IsModified() const { return m_modified; }
    QString FilePath() const { return m_filePath; }
    QString TextureFolder() const;
    void SetTextureFolder(const QString& folder);
    // The folder a document that names none uses: not an edit of the document, which stays as
    // loaded (and unmodified) until the user changes it.
    void AssumeTextureFolder(const QString& folder);
    void SetPixelBudget(qint64 pixels) { m_pixelBudget = pixels; }

    // Without wantsDetail, every call is written out.
    void SetObserver(Observer observer, DetailWanted wantsDetail = nullptr)
    {
        m_observer = std::move(observer);
        m_wantsDetail = std::move(wantsDetail);
    }
    // The document itself (null before a load), for a host built on this one that hands its
    // lists to code which sets them directly (the tests' recording host).
    QorVexaDemo::SceneDocument* Document() { return m_doc.get(); }

    // --- what the view shows ---
    bool HasCenteredNode() const { return m_hasCentered; }
    QorVexa::ID CenteredNode() const { return m_centered; }
    std::vector<QorVexa::ID> BoxedNodes() const { return m_boxed; }  // in the order they were boxed
    std::vector<QorVexa::ID> HiddenNodes() const;                    // in tree order
    // Material or scheme changes that the scene has not taken over yet (UpdateScene clears it).
    bool SceneOutOfDate() const { return m_sceneOutOfDate; }
    int NodeCount() const;
    // The node names from the root down, joined by "." (GBK); empty for an unknown id.
    std::string NodePath(const QorVexa::ID& id) const;
    bool FindNode(const std::string& path, QorVexa::ID* id) const;
    // The document as loaded, for a host window that draws it (null before a load).
    const QorVexaDemo::SceneDocument* Document() const { return m_doc.get(); }
    // What the last load left out (malformed shapes), one line each.
    QStringList LoadWarnings() const;
    // The node's own scheme, else that of the nearest ancestor scheme node with one.
    std::string ResolveScheme(const QorVexa::ID& id, bool* inherited) const;
    // A node's material: its own, else its scheme's for its model type (only nodeType 1).
    std::string ResolveMaterial(const QorVexa::ID& id, bool* inherited) const;
    // The same for an entry of Document(), without looking its id up again.
    std::string ResolveScheme(const QorVexaDemo::NodeEntry& node, bool* inherited) const;
    std::string ResolveMaterial(const QorVexaDemo::NodeEntry& node, bool* inherited) const;

    // --- SceneHost ---
    bool PollSceneChanges(SceneSnapshot* snapshot, int flag) override;
    bool IsSceneReady() override;
    void SetNodeHidden(QorVexa::ID id, bool hidden, int flag) override;
    bool CenterOnNode(QorVexa::ID id, double zoom) override;
    bool GetNodeInfo(QorVexa::ID id, NodeInfo* info) override;
    bool ShowBoundingBox(QorVexa::ID id, int show) override;
    bool GetMaterialLibrary(std::vector<MaterialRecord>* library, int flag) override;
    bool AddMaterial(MaterialRecord* record, int* newId, int flag) override;
    bool UpdateMaterial(MaterialRecord* record, int flag) override;
    void DeleteMaterial(int id, int flag) override;
    bool LoadTextureImage(std::string path, QImage* picture, int flag) override;
    void GetUsedMaterialNames(std::set<std::string>* names, int flag) override;
    bool GetTextureFolder(std::string* folder) override;
    void GetMaterialSchemes(SchemeMap* schemes, int flag) override;
    bool AddScheme(std::string name, int flag) override;
    bool RenameScheme(std::string oldName, std::string newName, int flag) override;
    bool DeleteScheme(std::string name, int flag) override;
    bool GetUsedSchemeModels(UsedModelSet* used, int flag) override;
    bool AddSchemeModel(std::string scheme, std::string modelType, int materialId, int flag) override;
    bool SetSchemeModelMaterial(std::string scheme, std::string modelType, int materialId, int flag) override;
    bool DeleteSchemeModel(std::string scheme, std::string modelType, int flag) override;
    bool RelayBlockRequest(int a, std::string text, double value, int b) override;
    std::string GetTempImagePath(std::string hint) override;
    std::string RelayTextQuery() override;
    void RelayTextPair(std::string a, std::string b) override;
    bool RelayIntRequestA(int value) override;
    bool RelayIntRequestB(int value) override;
    bool RelayIntRequestC(int value) override;
    bool UpdateScene(int flag) override;
    bool RelayIntPair(int a, int b) override;
    bool GetWaterStyles(std::vector<WaterStyle>* styles) override;
    bool GetWaterModels(std::vector<WaterModel>* models) override;
    bool SetWaterStyleParameter(std::string style, WaterStyleParameter* parameter) override;
    bool CommitWaterChanges(int flag) override;
    bool AddWaterStyle(std::string newName, std::string sourceName) override;
    bool RenameWaterStyle(std::string oldName, std::string newName) override;
    bool DeleteWaterStyle(std::string name) override;
    bool SetWaterModelStyle(std::string modelName, std::string styleName) override;

private:
    // Reports the call to the observer and hands back the answer.
    bool Note(const char* operation, const QString& arguments, bool answer, const QString& detail = QString());
    QString IdArg(const QorVexa::ID& id) const;
    bool Detailed(const char* operation) const
    {
        return m_observer && (!m_wantsDetail || m_wantsDetail(operation));
    }
    const MaterialRecord* MaterialById(int id) const;
    const MaterialRecord* MaterialByName(const std::string& name) const;
    WaterStyle* StyleByName(const std::string& name);
    WaterModel* ModelByName(const std::string& name);
    void Changed(bool sceneAffected);  // the document changed
    // A water edit carried out: pending until committed; the call is logged as answered true.
    bool WaterWritten(const char* operation, const QString& arguments);

    std::unique_ptr<QorVexaDemo::SceneDocument> m_doc;
    QString m_filePath;
    bool m_modified = false;
    bool m_sceneChanged = false;  // PollSceneChanges reports it once
    // The node tree's generation (a new document is a new tree) and the snapshot last filled
    // with it: a poll copies the tree only into a snapshot that does not hold it yet.
    quint64 m_treeStamp = 0;
    quint64 m_filledStamp = 0;
    const SceneSnapshot* m_filledSnapshot = nullptr;
    bool m_waterPending = false;  // water edits that CommitWaterChanges has not committed
    bool m_sceneOutOfDate = false;
    qint64 m_pixelBudget = kDefaultPixelBudget;
    Observer m_observer;
    DetailWanted m_wantsDetail;

    bool m_hasCentered = false;
    QorVexa::ID m_centered{};
    std::vector<QorVexa::ID> m_boxed;

    std::unique_ptr<QTemporaryDir> m_tempDir;
    std::vector<QString> m_tempPaths;  // handed out, oldest first; the oldest are removed
    int m_tempCounter = 0;
};
