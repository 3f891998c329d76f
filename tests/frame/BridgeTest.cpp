/*
 * Checks that the adapter from BlockLibAdapter() forwards each call to the scene host set at that
 * moment, and gives empty or false answers when there is none. RecordingHost logs what arrives, so
 * arguments, results and call order can be compared as text. The last test calls an export
 * directly and steers the sibling library through an environment variable.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "frame/ModuleState.h"
#include "frame/SiblingAdapter.h"
#include "qorvexa/SceneCenter.h"
#include "support/RecordingHost.h"
#include "support/SceneHostScope.h"

TEST(Bridge, WithoutHostEveryRelayAnswersEmpty)
{
    SceneHostScope hostScope(nullptr);
    auto* a = BlockLibAdapter();
    EXPECT_FALSE(a->RelayBlockRequest(1, "x", 2.0, 3));
    EXPECT_EQ(a->GetTempImagePath("hint"), "");
    EXPECT_EQ(a->RelayTextQuery(), "");
    // No result is checked here; the call just has to return without a host.
    a->RelayTextPair("a", "b");
    EXPECT_FALSE(a->RelayIntRequestA(1));
    EXPECT_FALSE(a->RelayIntRequestB(1));
    EXPECT_FALSE(a->RelayIntRequestC(1));
    EXPECT_FALSE(a->UpdateScene(0));
    EXPECT_FALSE(a->RelayIntPair(1, 2));
}

TEST(Bridge, RelaysArgumentsAndResultsUnchangedToTheCurrentHost)
{
    RecordingHost first, second;
    SceneHostScope hostScope(&first);
    auto* a = BlockLibAdapter();
    SetSceneHost(&second);  // the adapter reads the host at call time
    second.tempImageFolder = "/tmp/路径";
    EXPECT_TRUE(a->RelayBlockRequest(4, "块名", 2.5, -1));
    EXPECT_EQ(a->GetTempImagePath("预览"), "/tmp/路径/qv_temp_0.bmp");
    EXPECT_EQ(a->RelayTextQuery(), "relay");
    a->RelayTextPair("甲", "乙");
    EXPECT_TRUE(a->RelayIntRequestA(7));
    EXPECT_TRUE(a->RelayIntRequestB(8));
    EXPECT_TRUE(a->RelayIntRequestC(9));
    EXPECT_TRUE(a->UpdateScene(0));
    EXPECT_TRUE(a->RelayIntPair(5, 6));
    std::vector<std::string> texts;
    for (const HostCall& c : second.calls) texts.push_back(c.Text());
    EXPECT_EQ(texts, (std::vector<std::string>{"RelayBlockRequest(4, 块名, 2.5, -1)", "GetTempImagePath(预览)",
                                               "RelayTextQuery()", "RelayTextPair(甲, 乙)", "RelayIntRequestA(7)",
                                               "RelayIntRequestB(8)", "RelayIntRequestC(9)", "UpdateScene(0)",
                                               "RelayIntPair(5, 6)"}));
    // The adapter was fetched while this host was current, yet none of the calls reached it.
    EXPECT_TRUE(first.calls.empty());
    // A refusal by the host has to come back through the adapter as false.
    second.Fail("UpdateScene");
    EXPECT_FALSE(a->UpdateScene(0));
}

TEST(Bridge, TextureTreeExportIsTrueWhateverSelectBlockAnswers)
{
    std::string unused;
    // The final 1 replaces a value that is already set.
    setenv("QORVEXA_SELECTBLOCK", "0", 1);
    EXPECT_TRUE(QorVexaSceneCenter::ShowTextureTreeManager(nullptr, nullptr, unused));
    // The environment belongs to the whole process, so the variable is removed before the second
    // call and does not reach later tests.
    unsetenv("QORVEXA_SELECTBLOCK");
    EXPECT_TRUE(QorVexaSceneCenter::ShowTextureTreeManager(nullptr, nullptr, unused));
}
