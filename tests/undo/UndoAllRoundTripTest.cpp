// The undo round trip across all four managers at once: one seeded sequence of their commands,
// interleaved, over one MemoryHost with the demo's sample scene, then undo all and redo all
// through the one history of the module.
#include <gtest/gtest.h>
#include <QDir>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <algorithm>

#include "frame/ModuleHistory.h"
#include "frame/SceneWatcher.h"
#include "host/MemoryHost.h"
#include "host/SampleScene.h"
#include "host/TexturePainter.h"
#include "material/MaterialUndoMoves.h"
#include "platform/FileOps.h"
#include "platform/GbkText.h"
#include "scene/SceneUndoMoves.h"
#include "scheme/SchemeUndoMoves.h"
#include "support/ModalScript.h"
#include "support/SceneHostScope.h"
#include "undo/SampleSceneUndoFixture.h"
#include "undo/UndoProperty.h"
#include "water/WaterUndoMoves.h"

namespace {
// Every move of one manager, named after it; before each, the manager reads the host again, as
// its window does once the other windows' edits reach it.
template <class Manager>
void AddMoves(const std::string& name, Manager& manager, std::vector<UndoMove>* out)
{
    for (UndoMove& move : manager.Moves())
        out->push_back({name + ": " + move.name, [&manager, run = std::move(move.run)](std::mt19937& r) {
                            SceneWatcherTick();  // the watcher's timer, between one user action and the next
                            manager.Refresh();
                            return run(r);
                        }});
}

// Where two documents part: the first line that differs, with its number, of each indented.
std::string Difference(const QByteArray& a, const QByteArray& b)
{
    const auto lines = [](const QByteArray& form) {
        const int files = form.indexOf('\n');
        return (QJsonDocument::fromJson(form.left(files)).toJson(QJsonDocument::Indented) +
                (files < 0 ? QByteArray() : form.mid(files)))
            .split('\n');
    };
    const QList<QByteArray> x = lines(a), y = lines(b);
    for (int i = 0; i < std::max(x.size(), y.size()); ++i) {
        const QByteArray left = i < x.size() ? x[i] : QByteArray(), right = i < y.size() ? y[i] : QByteArray();
        if (left != right)
            return "line " + std::to_string(i + 1) + ":\n  " + left.toStdString() + "\n  " + right.toStdString();
    }
    return "the same";
}

class UndoAllRoundTrip : public SampleSceneUndoFixture {
protected:
    // The sample scene in the host with its texture pictures in the texture folder, published by
    // the watcher.
    void Load()
    {
        LoadSample();
        StartSceneWatcher();
        SceneWatcherTick();
    }
    // The whole document and the texture folder's files, in the two orders the host cannot give
    // back and no user sees: it makes a water style again only at the end of its list (as a copy,
    // its parameters in the order of the style copied), and a material again only at the end of
    // its library under a new id, its next id never going back (every binding names materials by
    // name, so ids show nowhere else).
    QByteArray Document()
    {
        return MaterialsByNameAndFiles(StylesByNameParametersByIndex(host.ToJson()), m_folder);
    }
};
}  // namespace

TEST_F(UndoAllRoundTrip, UndoAllGoesBackToTheStartAndRedoAllToTheEnd)
{
    for (unsigned seed : {UndoSeed(1), UndoSeed(1) + 100}) {
        History().Clear();
        Load();
        WaterMoves water(host);
        SchemeMoves schemes(host);
        SceneMoves scene(host);
        ASSERT_TRUE(scene.Shows());
        MaterialMoves materials(host, Pictures());
        std::vector<UndoMove> moves;
        AddMoves("water", water, &moves);
        AddMoves("scheme", schemes, &moves);
        AddMoves("scene", scene, &moves);
        AddMoves("material", materials, &moves);

        ModalScript script;  // no undo or redo may be refused: a message would show here
        const UndoRoundTrip trip = RunUndoRoundTrip(
            moves, [this] { return Document(); }, seed, 500);
        for (const SeenMessage& message : script.messages)
            ADD_FAILURE() << "seed " << seed << ": " << FromGbk(message.text).toStdString();
        EXPECT_EQ(script.unexpected, 0) << "seed " << seed;
        ASSERT_GE(trip.ran.size(), 200u) << "seed " << seed;
        for (const char* manager : {"water: ", "scheme: ", "scene: ", "material: "})
            EXPECT_TRUE(std::any_of(trip.ran.begin(), trip.ran.end(),
                                    [manager](const std::string& name) { return name.rfind(manager, 0) == 0; }))
                << "seed " << seed << ": no command of " << manager;
        ASSERT_GT(trip.steps, 100) << "seed " << seed;
        EXPECT_NE(trip.start, trip.end) << "seed " << seed;
        EXPECT_TRUE(trip.undone == trip.start)
            << "seed " << seed << ", undone against start, " << Difference(trip.undone, trip.start);
        EXPECT_TRUE(trip.redone == trip.end)
            << "seed " << seed << ", redone against end, " << Difference(trip.redone, trip.end);
    }
}
