// The document, the view state, the scene queries and the relays of MemoryHost.
#include "host/MemoryHost.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <algorithm>

#include "app/DemoText.h"
#include "host/DemoTiming.h"
#include "host/HostCallText.h"
#include "host/NodeId.h"
#include "host/SceneDocument.h"
#include "platform/GbkText.h"

using namespace QorVexaDemo;

namespace {
// The limit is inclusive: a document of exactly 256 MiB still loads, one byte more is refused.
constexpr qint64 kMaxDocumentBytes = 256ll * 1024 * 1024;
constexpr qint64 kReadChunk = 4 * 1024 * 1024;
constexpr size_t kTempFilesKept = 64;

}  // namespace

MemoryHost::MemoryHost() = default;
MemoryHost::~MemoryHost() = default;

// Hands the answer back unchanged, so a method can report and return in one statement. A detail
// follows the answer after a space: false with "(no snapshot)" is logged as "false (no snapshot)".
bool MemoryHost::Note(const char* operation, const QString& arguments, bool answer, const QString& detail)
{
    if (m_observer) {
        QString result = BoolText(answer);
        if (!detail.isEmpty()) result += QLatin1Char(' ') + detail;
        m_observer(HostCallNote{QString::fromLatin1(operation), arguments, result});
    }
    return answer;
}

QString MemoryHost::IdArg(const QorVexa::ID& id) const
{
    if (!m_observer) return QString();  // the text is only for the observer
    // An id the document does not hold has no path, so its raw text is shown in angle brackets
    // instead.
    if (m_doc && m_doc->Find(id)) return FromGbk(m_doc->NodePath(id));
    return QStringLiteral("<%1>").arg(IdToText(id));
}

// --- the document ---

bool MemoryHost::LoadFile(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.exists()) {
        if (error) *error = T("场景文件不存在：") + path;
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = T("无法打开场景文件 %1：%2").arg(path, file.errorString());
        return false;
    }
    // A file's size is known beforehand; a device or a pipe says 0 and may never end, so the cap
    // is also kept while reading.
    const QString tooLarge = T("场景文件过大：") + path;
    if (file.size() > kMaxDocumentBytes) {
        if (error) *error = tooLarge;
        return false;
    }
    QByteArray json;
    json.reserve(file.size());
    while (json.size() <= kMaxDocumentBytes) {
        // Near the cap the read asks for at most one byte beyond it. With exactly 256 MiB already
        // held, that is a read of 1 byte: if it arrives, the loop ends and the size check below
        // refuses the file; if not, the file ended at the limit.
        const QByteArray part = file.read(std::min<qint64>(kReadChunk, kMaxDocumentBytes + 1 - json.size()));
        if (part.isEmpty()) break;
        json += part;
    }
    if (json.size() > kMaxDocumentBytes) {
        if (error) *error = tooLarge;
        return false;
    }
    // An empty read ends the loop both at the end of the file and on a failure, so only this check
    // tells a complete document from a cut one.
    if (file.error() != QFileDevice::NoError) {
        if (error) *error = T("无法读取场景文件 %1：%2").arg(path, file.errorString());
        return false;
    }
    QString why;
    if (!LoadJson(json, QFileInfo(path).absolutePath(), QFileInfo(path).absoluteFilePath(), &why)) {
        if (error) *error = path + QStringLiteral(": ") + why;
        return false;
    }
    return true;
}

bool MemoryHost::LoadJson(const QByteArray& json, const QString& baseFolder, const QString& sourcePath,
                          QString* error)
{
    QElapsedTimer timer;
    timer.start();
    // Parsed into a local first: on failure the method returns before any member is touched, which
    // is what keeps the current document.
    std::unique_ptr<SceneDocument> doc = SceneDocument::FromJson(json, baseFolder, error);
    if (!doc) return false;
    TimingNote("scene document read", timer);
    // The old document is destroyed here, and with it whatever Document() pointed to. The members
    // below describe the old one and must be reset along with it.
    m_doc = std::move(doc);
    // Makes the next poll copy the new tree even into a snapshot filled from the previous
    // document.
    ++m_treeStamp;
    m_filePath = sourcePath;
    m_modified = false;
    m_sceneChanged = true;
    m_waterPending = false;
    m_sceneOutOfDate = false;
    // The centred and boxed ids live in the host and refer to the old tree. Hidden flags need no
    // reset, as they are stored in the document's own nodes.
    m_hasCentered = false;
    m_centered = QorVexa::ID{};
    m_boxed.clear();
    return true;
}

bool MemoryHost::SaveFile(const QString& path, QString* error)
{
    if (!m_doc) {
        if (error) *error = T("没有载入场景，无法保存");
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = T("无法写入 %1：%2").arg(path, file.errorString());
        return false;
    }
    const QByteArray json = m_doc->ToJson();
    // The file at path is replaced only by commit(), which is not reached when the write falls
    // short. The error text is taken before cancelWriting() discards the temporary file.
    if (file.write(json) != json.size() || !file.commit()) {
        if (error) *error = T("保存 %1 失败：%2").arg(path, file.errorString());
        file.cancelWriting();
        return false;
    }
    // Saving under another name moves FilePath() to that file.
    m_filePath = QFileInfo(path).absoluteFilePath();
    m_modified = false;
    return true;
}

QByteArray MemoryHost::ToJson() const { return m_doc ? m_doc->ToJson() : QByteArray(); }

QString MemoryHost::TextureFolder() const { return m_doc ? m_doc->textureFolder : QString(); }

void MemoryHost::SetTextureFolder(const QString& folder)
{
    if (!m_doc) return;
    const QString clean = folder.isEmpty() ? folder : QDir::cleanPath(folder);
    // The cleaned form is compared, so setting "a/b/" over a stored "a/b" does not mark the
    // document modified.
    if (clean == m_doc->textureFolder) return;
    m_doc->textureFolder = clean;
    m_modified = true;
}

void MemoryHost::AssumeTextureFolder(const QString& folder)
{
    if (!m_doc || !m_doc->textureFolder.isEmpty()) return;
    // SetTextureFolder marks the document modified, so the earlier state is put back: a document
    // with unsaved edits keeps its flag, and an unmodified one stays so.
    const bool modified = m_modified;
    SetTextureFolder(folder);
    m_modified = modified;
}

void MemoryHost::Changed(bool sceneAffected)
{
    m_modified = true;
    // The mark is only raised here. A later change that does not affect the scene leaves it
    // standing, until UpdateScene or a new load clears it.
    if (sceneAffected) m_sceneOutOfDate = true;
}

// --- what the view shows ---

std::vector<QorVexa::ID> MemoryHost::HiddenNodes() const
{
    std::vector<QorVexa::ID> out;
    if (m_doc)
        for (const NodeEntry& e : m_doc->nodes)  // in tree order
            if (e.hidden) out.push_back(e.record->id);
    return out;
}

QStringList MemoryHost::LoadWarnings() const { return m_doc ? m_doc->warnings : QStringList(); }

int MemoryHost::NodeCount() const { return m_doc ? static_cast<int>(m_doc->nodes.size()) : 0; }

std::string MemoryHost::NodePath(const QorVexa::ID& id) const
{
    return m_doc ? m_doc->NodePath(id) : std::string();
}

bool MemoryHost::FindNode(const std::string& path, QorVexa::ID* id) const
{
    const SceneNodeRecord* node = m_doc ? m_doc->FindByPath(path) : nullptr;
    if (!node) return false;
    // A null id turns the call into a plain test for existence; on failure the caller's id is left
    // as it was.
    if (id) *id = node->id;
    return true;
}

// --- scene ---

bool MemoryHost::PollSceneChanges(SceneSnapshot* snapshot, int flag)
{
    const QString args = QStringLiteral("snapshot, %1").arg(flag);
    if (!snapshot) return Note("PollSceneChanges", args, false, QStringLiteral("(no snapshot)"));
    if (!m_doc) {
        snapshot->root = SceneNodeRecord();
        // The snapshot was just emptied, so it no longer counts as holding a tree.
        m_filledSnapshot = nullptr;
        return Note("PollSceneChanges", args, false, T("（未载入场景）"));
    }
    // A snapshot that holds the current tree keeps it: an unchanged scene costs no copy. One
    // that looks fresh (empty root) is filled even at an address seen before.
    const SceneNodeRecord& held = snapshot->root;
    const bool fresh = held.children.empty() && held.name.empty() && IsZeroId(held.id);
    // The remembered snapshot is only compared by address, never read through. Only the last one
    // filled is known, so two snapshots polled in turn are copied into each time, while one polled
    // repeatedly is copied into once per document.
    if (snapshot != m_filledSnapshot || m_filledStamp != m_treeStamp || fresh) {
        snapshot->root = m_doc->root;
        m_filledSnapshot = snapshot;
        m_filledStamp = m_treeStamp;
    }
    // There is one flag for all callers: the first poll with a snapshot after a change takes it,
    // and the next answers false. A poll without a snapshot returned earlier and leaves the flag
    // for the next.
    const bool changed = m_sceneChanged;
    m_sceneChanged = false;
    return Note("PollSceneChanges", args, changed);
}

bool MemoryHost::IsSceneReady() { return Note("IsSceneReady", QString(), m_doc != nullptr); }

void MemoryHost::SetNodeHidden(QorVexa::ID id, bool hidden, int flag)
{
    const QString args = Args({IdArg(id), BoolText(hidden), QString::number(flag)});
    NodeEntry* e = m_doc ? m_doc->Find(id) : nullptr;
    if (!e) {
        Note("SetNodeHidden", args, false, T("（未知节点）"));
        return;
    }
    // Setting the state a node already has does not mark the document modified, but still answers
    // true. A real change is saved with the document, yet does not put the scene out of date.
    if (e->hidden != hidden) {
        e->hidden = hidden;
        Changed(false);
    }
    Note("SetNodeHidden", args, true);
}

bool MemoryHost::CenterOnNode(QorVexa::ID id, double zoom)
{
    const QString args = Args({IdArg(id), Number(zoom)});
    if (!m_doc || !m_doc->Find(id)) return Note("CenterOnNode", args, false);
    // Only the last centred node is kept; the zoom goes no further than the log.
    m_hasCentered = true;
    m_centered = id;
    return Note("CenterOnNode", args, true);
}

bool MemoryHost::ShowBoundingBox(QorVexa::ID id, int show)
{
    const QString args = Args({IdArg(id), QString::number(show)});
    if (!m_doc || !m_doc->Find(id)) return Note("ShowBoundingBox", args, false);
    // Keeps each id in the list at most once. Showing a boxed node again leaves its place in the
    // order, and hiding one that is not boxed changes nothing; both answer true.
    auto it = std::find_if(m_boxed.begin(), m_boxed.end(), [&](const QorVexa::ID& b) { return SameId(b, id); });
    if (show && it == m_boxed.end()) m_boxed.push_back(id);
    if (!show && it != m_boxed.end()) m_boxed.erase(it);
    return Note("ShowBoundingBox", args, true);
}

std::string MemoryHost::ResolveScheme(const QorVexa::ID& id, bool* inherited) const
{
    *inherited = true;
    const NodeEntry* e = m_doc ? m_doc->Find(id) : nullptr;
    return e ? ResolveScheme(*e, inherited) : std::string();
}

std::string MemoryHost::ResolveScheme(const NodeEntry& e, bool* inherited) const
{
    *inherited = true;
    if (!e.scheme.empty()) {
        *inherited = false;
        return e.scheme;
    }
    // Only ancestors of kind 0 pass a scheme down. If the parent is of another kind with scheme
    // "A" and the grandparent is of kind 0 with "B", the node gets "B". The node's own scheme,
    // taken above, counts whatever its kind.
    for (const NodeEntry* p = e.parent; p; p = p->parent)
        if (p->record->kind == 0 && !p->scheme.empty()) return p->scheme;
    return std::string();
}

std::string MemoryHost::ResolveMaterial(const QorVexa::ID& id, bool* inherited) const
{
    *inherited = true;
    const NodeEntry* e = m_doc ? m_doc->Find(id) : nullptr;
    return e ? ResolveMaterial(*e, inherited) : std::string();
}

std::string MemoryHost::ResolveMaterial(const NodeEntry& e, bool* inherited) const
{
    *inherited = true;
    // Comes before the node's own material, so a name stored on a node of another type is not
    // reported.
    if (e.nodeType != 1) return std::string();
    if (!e.material.empty()) {
        *inherited = false;
        return e.material;
    }
    // Needed for the call but not passed on: a material found through a scheme is reported as
    // inherited even when the scheme is the node's own.
    bool schemeInherited = true;
    const std::string scheme = ResolveScheme(e, &schemeInherited);
    // m_doc is used without a check, so the entry must belong to the loaded document. A scheme
    // name without an entry gives an empty material.
    auto s = m_doc->schemes.find(scheme);
    if (s == m_doc->schemes.end()) return std::string();
    auto t = s->second.m_modelMaterials.find(e.modelType);
    return t == s->second.m_modelMaterials.end() ? std::string() : t->second;
}

bool MemoryHost::GetNodeInfo(QorVexa::ID id, NodeInfo* info)
{
    // The scene manager asks about every node: a long run of these is folded by a log.
    const bool detailed = Detailed("GetNodeInfo");
    // Building the node path is the costly part, so it is skipped when the observer does not want
    // the details.
    const QString args = detailed ? IdArg(id) : QString();
    const NodeEntry* e = m_doc ? m_doc->Find(id) : nullptr;
    if (!e || !info) return Note("GetNodeInfo", args, false);
    info->nodeType = e->nodeType;
    info->scheme = ResolveScheme(*e, &info->schemeInherited);
    info->modelType = e->modelType;
    info->material = ResolveMaterial(*e, &info->materialInherited);
    if (!detailed) return Note("GetNodeInfo", args, true);
    return Note("GetNodeInfo", args, true,
                QStringLiteral("{type %1, scheme %2, model %3, material %4}")
                    .arg(info->nodeType)
                    .arg(Quoted(info->scheme), Quoted(info->modelType), Quoted(info->material)));
}

bool MemoryHost::UpdateScene(int flag)
{
    const QString args = QString::number(flag);
    if (!m_doc) return Note("UpdateScene", args, false);
    // The next poll answers true again, but the tree stamp stays: a snapshot that already holds
    // the tree is not copied into again.
    m_sceneChanged = true;
    m_sceneOutOfDate = false;
    return Note("UpdateScene", args, true);
}

// --- relays of the sibling modules ---

bool MemoryHost::RelayBlockRequest(int a, std::string text, double value, int b)
{
    return Note("RelayBlockRequest", Args({QString::number(a), Quoted(text), Number(value), QString::number(b)}),
                true);
}

std::string MemoryHost::GetTempImagePath(std::string hint)
{
    // Created on the first request and kept until the host is destroyed, which removes the folder
    // and its files. Paths handed out must not be used after that.
    if (!m_tempDir)
        m_tempDir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/qorvexa-host-XXXXXX"));
    if (!m_tempDir->isValid()) {
        Note("GetTempImagePath", Quoted(hint), false, T("（无法创建临时文件夹）"));
        return std::string();
    }
    // Only the hint's extension is used, and only a plain one; the name is always the host's own.
    QString suffix = QFileInfo(FromGbk(hint)).suffix().toLower();
    // "Photo.JPG" gives "jpg" and "a.tar.gz" gives "gz"; a hint without an extension, or with one
    // over five characters or outside ASCII letters and digits, gives "png".
    bool plain = !suffix.isEmpty() && suffix.size() <= 5;
    for (QChar c : suffix) plain = plain && c.isLetterOrNumber() && c.unicode() < 0x80;
    if (!plain) suffix = QStringLiteral("png");
    // The counter is not reset by a new load, so no name is handed out twice. The file itself is
    // not created here, only its path.
    const QString path = m_tempDir->filePath(QStringLiteral("img_%1.%2").arg(++m_tempCounter).arg(suffix));
    m_tempPaths.push_back(path);
    // The 65th path pushes out the first one and deletes its file, so a caller has to finish with
    // a path before 64 more are requested. If nothing was written there, the removal simply fails.
    if (m_tempPaths.size() > kTempFilesKept) {
        QFile::remove(m_tempPaths.front());
        m_tempPaths.erase(m_tempPaths.begin());
    }
    Note("GetTempImagePath", Quoted(hint), true, path);
    return ToGbk(path);
}

std::string MemoryHost::RelayTextQuery()
{
    // The answer is the name of the root node, or empty before a load; it is logged as true either
    // way.
    const std::string answer = m_doc ? m_doc->root.name : std::string();
    Note("RelayTextQuery", QString(), true, Quoted(answer));
    return answer;
}

void MemoryHost::RelayTextPair(std::string a, std::string b)
{
    Note("RelayTextPair", Args({Quoted(a), Quoted(b)}), true);
}

bool MemoryHost::RelayIntRequestA(int value) { return Note("RelayIntRequestA", QString::number(value), true); }
bool MemoryHost::RelayIntRequestB(int value) { return Note("RelayIntRequestB", QString::number(value), true); }
bool MemoryHost::RelayIntRequestC(int value) { return Note("RelayIntRequestC", QString::number(value), true); }

bool MemoryHost::RelayIntPair(int a, int b)
{
    return Note("RelayIntPair", Args({QString::number(a), QString::number(b)}), true);
}
