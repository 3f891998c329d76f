// The water manager's moves in the undo round trip (tests/undo/UndoProperty.h): its command logic
// over a host, with the parameter dialog itself answering as a user does.
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <algorithm>

#include "WaterFakes.h"
#include "WaterResources.h"
#include "frame/ModuleHistory.h"
#include "platform/MessageBox.h"
#include "support/TestSupport.h"
#include "undo/UndoProperty.h"
#include "water/CDlgObjectSetting_Water.h"
#include "water/WaterParameters.h"
#include "water/WaterTreeLabels.h"

// The host's document with its water styles in name order and their parameters in index order:
// the host makes a style only at the end of its list and only as a copy of another, so a deleted
// style comes back last, its parameters in the order of the style it was copied from. Neither
// order shows: the tree's order of styles aside, which this comparison leaves out.
inline QByteArray StylesByNameParametersByIndex(const QByteArray& json)
{
    QJsonObject top = QJsonDocument::fromJson(json).object();
    QJsonArray styles = top.value(QLatin1String("waterStyles")).toArray();
    std::vector<QJsonValue> list(styles.begin(), styles.end());
    std::stable_sort(list.begin(), list.end(), [](const QJsonValue& a, const QJsonValue& b) {
        return a.toObject().value(QLatin1String("name")).toString() <
               b.toObject().value(QLatin1String("name")).toString();
    });
    QJsonArray sorted;
    for (const QJsonValue& v : list) {
        QJsonObject style = v.toObject();
        QJsonArray params = style.value(QLatin1String("parameters")).toArray();
        std::vector<QJsonValue> byIndex(params.begin(), params.end());
        std::stable_sort(byIndex.begin(), byIndex.end(), [](const QJsonValue& a, const QJsonValue& b) {
            return a.toObject().value(QLatin1String("index")).toInt() <
                   b.toObject().value(QLatin1String("index")).toInt();
        });
        QJsonArray ordered;
        for (const QJsonValue& p : byIndex) ordered.append(p);
        style.insert(QLatin1String("parameters"), ordered);
        sorted.append(style);
    }
    top.insert(QLatin1String("waterStyles"), sorted);
    return QJsonDocument(top).toJson(QJsonDocument::Compact);
}

// The water manager's command logic over the host, on a tree of plain records rebuilt from the
// host after every command, as the window rebuilds.
class WaterMoves {
public:
    explicit WaterMoves(SceneHost& host)
        : m_handle(&host), m_model(m_handle), m_commands(m_handle, m_model, m_tree, m_ui)
    {
        m_ui.onRebuild = [this] { Refresh(); };
        m_ui.editParameters = [this](const std::string& style) { return m_parameters(style); };
        Refresh();
    }

    std::vector<UndoMove> Moves()
    {
        return {
            {"add", [this](std::mt19937& r) { return Add(r, false); }},
            {"copy", [this](std::mt19937& r) { return Add(r, true); }},
            {"rename", [this](std::mt19937& r) { return Rename(r); }},
            {"delete", [this](std::mt19937& r) { return Delete(r); }},
            {"change style", [this](std::mt19937& r) { return ChangeStyle(r); }},
            {"parameters", [this](std::mt19937& r) { return Parameters(r); }},
        };
    }

    // Reads the host again, as the window does when the scene changed.
    void Refresh()
    {
        m_model.FetchFromHost();
        m_tree.Populate(m_model, false);
    }

private:
    std::vector<FakeWaterNode*> Children(int root)
    {
        std::vector<FakeWaterNode*> out;
        for (const auto& n : m_tree.roots[static_cast<size_t>(root)]->children) out.push_back(n.get());
        return out;
    }
    template <class T>
    static T Any(std::mt19937& r, const std::vector<T>& list)
    {
        return list[std::uniform_int_distribution<size_t>(0, list.size() - 1)(r)];
    }
    std::string NewName(std::mt19937& r)
    {
        // Now and then a name that is taken, which the commands refuse.
        if (r() % 8 == 0 && !m_model.Styles().empty()) return Any(r, m_model.Styles()).m_strName;
        return "风格" + std::to_string(++m_names);
    }
    bool Select(FakeWaterNode* node)
    {
        m_tree.selected = node;
        return node != nullptr;
    }
    size_t Steps() { return static_cast<size_t>(History().Stack().count()); }

    bool Add(std::mt19937& r, bool copy)
    {
        const std::vector<FakeWaterNode*> styles = Children(0);
        if (styles.empty()) return false;
        FakeWaterNode* source = Any(r, styles);
        m_ui.nameAnswers.push_back({IDOK, NewName(r), source->label});
        if (copy) {
            Select(source);
            m_commands.CopyStyle();
        } else {
            m_tree.pointer = nullptr;
            m_commands.AddStyle();
        }
        return true;
    }
    bool Rename(std::mt19937& r)
    {
        const std::vector<FakeWaterNode*> styles = Children(0);
        if (styles.empty() || !Select(Any(r, styles))) return false;
        m_commands.RenameStyle();
        if (!m_tree.editing) return true;  // a system default: refused with a message
        m_commands.EndLabelEdit(FakeWaterTree::I(m_tree.editing), NewName(r));
        m_tree.CloseEditor();
        m_commands.CancelLabelEdit();  // a refused name asks again: the user gives up
        return true;
    }
    bool Delete(std::mt19937& r)
    {
        const std::vector<FakeWaterNode*> styles = Children(0);
        if (styles.empty() || !Select(Any(r, styles))) return false;
        m_commands.DeleteStyle();
        return true;
    }
    bool ChangeStyle(std::mt19937& r)
    {
        const std::vector<FakeWaterNode*> models = Children(1);
        if (models.empty() || m_model.Styles().empty() || !Select(Any(r, models))) return false;
        m_ui.nameAnswers.push_back({IDOK, "", Any(r, m_model.Styles()).m_strName});
        m_commands.ChangeStyle();
        return true;
    }
    // The parameter dialog itself: a key on one slider of its first page, then OK.
    bool Parameters(std::mt19937& r)
    {
        const std::vector<FakeWaterNode*> styles = Children(0);
        if (styles.empty() || !Select(Any(r, styles))) return false;
        const int row = static_cast<int>(r() % kWaterParameterRows);
        const Qt::Key key =
            Any(r, std::vector<Qt::Key>{Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End});
        m_parameters = [this, row, key](const std::string& style) {
            CDlgObjectSetting_Water dialog(m_handle);
            dialog.m_strStyle = style;
            dialog.Create(nullptr);
            dialog.show();
            auto* slider = dialog.findChild<QSlider*>(IdName(kWaterParameterSliderIds[row]));
            if (slider && slider->isVisible()) {
                slider->setFocus();
                QTest::keyClick(slider, key);
            }
            dialog.findChild<QPushButton*>(IdName(IDOK))->click();
            return static_cast<int>(IDOK);
        };
        m_commands.ModifyParameters(false);
        return true;
    }

    HostHandle m_handle;
    WaterAreaModel m_model;
    FakeWaterTree m_tree;
    FakeWaterUi m_ui;
    WaterCommands m_commands;
    std::function<int(const std::string&)> m_parameters;
    int m_names = 0;
};
