// Every window, dialog, page and menu of the module in English, on the sample scene: no Chinese
// text is left where the module set the text (the host's names aside), and no text is cut.
#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "HistoryResources.h"
#include "MaterialResources.h"
#include "SceneResources.h"
#include "SchemeResources.h"
#include "WaterResources.h"
#include "controls/CStateTreeCtrl.h"
#include "frame/SceneWatcher.h"
#include "frame/Settings.h"
#include "frame/WindowSlots.h"
#include "host/MemoryHost.h"
#include "host/SampleScene.h"
#include "platform/LanguageChoice.h"
#include "platform/MenuTable.h"
#include "platform/ModuleDialog.h"
#include "platform/ToolkitTranslation.h"
#include "qorvexa/SceneCenter.h"
#include "support/ModalScript.h"
#include "support/SceneHostScope.h"
#include "support/TestSupport.h"

namespace {
// Tests every UTF-16 unit against four ranges: CJK radicals up to the ideographs (kana and CJK
// punctuation lie in between), compatibility ideographs, vertical forms, and half- and full-width
// forms. One hit is enough, so a lone full-width comma left in an English sentence counts as
// Chinese, while an accented Latin letter does not.
bool HasChinese(const QString& s)
{
    for (QChar c : s) {
        const ushort u = c.unicode();
        if ((u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFE30 && u <= 0xFE4F) ||
            (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

// Every name the host hands out: those stay as the host wrote them.
std::vector<QString> HostNames(SceneHost& host)
{
    // A set, because the same name can come back from several calls: a material may be listed in
    // the library, in a node's info and in a scheme.
    std::set<std::string> names;
    SceneSnapshot snapshot;
    host.PollSceneChanges(&snapshot, 0);
    std::vector<const SceneNodeRecord*> todo{&snapshot.root};
    while (!todo.empty()) {
        const SceneNodeRecord* n = todo.back();
        todo.pop_back();
        names.insert(n->name);
        NodeInfo info;
        // When the info call fails the node still contributes its name, inserted just above.
        if (host.GetNodeInfo(n->id, &info))
            for (const std::string* s :
                 {&info.text1, &info.text2, &info.scheme, &info.modelType, &info.material, &info.text3})
                names.insert(*s);
        for (const SceneNodeRecord& c : n->children) todo.push_back(&c);
    }
    std::vector<MaterialRecord> library;
    host.GetMaterialLibrary(&library, 0);
    for (const MaterialRecord& m : library) {
        names.insert(m.m_strName);
        // Keeps the file name without its folder: "a/b.png" gives "b.png". Without a slash
        // find_last_of returns npos, and npos + 1 wraps to 0, so the whole string is kept.
        names.insert(m.m_strTexture.substr(m.m_strTexture.find_last_of('/') + 1));
    }
    SchemeMap schemes;
    host.GetMaterialSchemes(&schemes, 0);
    for (const auto& s : schemes) {
        names.insert(s.first);
        for (const auto& mm : s.second.m_modelMaterials) {
            names.insert(mm.first);
            names.insert(mm.second);
        }
    }
    std::vector<WaterStyle> styles;
    host.GetWaterStyles(&styles);
    for (const WaterStyle& s : styles) {
        names.insert(s.m_strName);
        for (const WaterStyleParameter& p : s.m_params) names.insert(p.m_strName);
    }
    std::vector<WaterModel> models;
    host.GetWaterModels(&models);
    for (const WaterModel& m : models) names.insert({m.m_strModelName, m.m_strStyleName});
    std::vector<QString> out;
    for (const std::string& n : names)
        if (!n.empty()) out.push_back(FromGbk(n));
    // Longest first, because TextWalk::Text removes the names in this order. If "道路" were removed
    // before "道路标线", the rest "标线" would be reported as Chinese the module left behind.
    std::sort(out.begin(), out.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return out;
}

// Looks at every text of a window as it is drawn now.
class TextWalk {
public:
    // Expects the names as HostNames sorts them, longest first.
    explicit TextWalk(std::vector<QString> hostNames) : m_hostNames(std::move(hostNames)) {}

    // Checks the title, then each descendant widget that would show with the window, passing it to
    // the method for its kind. Findings go into chinese and cut; nothing is asserted here, so the
    // caller can walk many windows and judge them together at the end.
    void Window(QWidget* window, const QString& name)
    {
        Text(name, QStringLiteral("title"), window->windowTitle());
        for (QWidget* w : window->findChildren<QWidget*>()) {
            // findChildren also goes down into child dialogs and popups. Those are windows of
            // their own, and their texts would otherwise be reported under this window's name.
            if (!w->isVisibleTo(window) || w->window() != window) continue;
            const QString id =
                w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
            // The order of these casts matters: QHeaderView derives from QAbstractItemView, so it
            // has to be tried before the item view branch, or header sections would not be
            // measured.
            if (auto* l = qobject_cast<QLabel*>(w)) Label(name, id, l);
            else if (auto* b = qobject_cast<QAbstractButton*>(w)) Button(name, id, b);
            else if (auto* g = qobject_cast<QGroupBox*>(w)) Group(name, id, g);
            else if (auto* c = qobject_cast<QComboBox*>(w))
                for (int i = 0; i < c->count(); ++i) Text(name, id, c->itemText(i));
            else if (auto* e = qobject_cast<QLineEdit*>(w)) Text(name, id, e->text());
            else if (auto* h = qobject_cast<QHeaderView*>(w)) Header(name, h);
            else if (auto* v = qobject_cast<QAbstractItemView*>(w)) Items(name, id, v->model(), QModelIndex());
            else if (auto* bar = qobject_cast<QMenuBar*>(w))
                for (QAction* a : bar->actions()) Action(name, a);
        }
    }

    void Menu(QMenu* menu, const QString& name)
    {
        for (QAction* a : menu->actions()) Action(name, a);
    }

    // A menu as it is drawn: it sizes itself to its widest entry, unless the screen is narrower.
    void ShownMenu(QMenu* menu, const QString& name)
    {
        // The menu must be open by now: width() holds the drawn width only after the popup has
        // been laid out.
        Menu(menu, name);
        // The size hint is what the widest entry asks for. With a hint of 300 px and a menu drawn
        // 280 px wide, the entry is cut and gets reported.
        const int need = menu->sizeHint().width();
        const int room = std::min(menu->width(), menu->screen()->availableGeometry().width());
        if (need > room)
            cut.push_back(
                QStringLiteral("%1: menu %2 px, room %3 px").arg(name).arg(need).arg(room).toStdString());
    }

    void Text(const QString& window, const QString& id, const QString& text)
    {
        // A text without Chinese is done here, before the host names are copied out of it one by
        // one.
        if (!HasChinese(text)) return;
        QString rest = text;
        // Takes the host's own names out of a copy and looks again. "Node 道路" leaves "Node " and
        // passes; "节点 道路" leaves "节点 " and is reported, with the full text in the message.
        for (const QString& n : m_hostNames) rest.remove(n);
        if (HasChinese(rest))
            chinese.push_back((window + QStringLiteral(", ") + id + QStringLiteral(": ") + text).toStdString());
    }

    // What the walk found so far, one line per text. The test reads both lists once after the last
    // window, so a single run shows all findings.
    std::vector<std::string> chinese, cut;

private:
    // Compares the widest line of text with room, both in pixels. Lines of 80 and 120 px in a room
    // of 100 px are reported with 120; a line exactly as wide as its room fits.
    void Fits(const QString& window, const QString& id, const QString& text, const QFontMetrics& fm, int room)
    {
        int need = 0;
        for (const QString& line : text.split(QLatin1Char('\n')))
            need = std::max(need, fm.horizontalAdvance(line));
        if (need > room)
            cut.push_back(QStringLiteral("%1, control %2 \"%3\": text %4 px, room %5 px")
                              .arg(window, id, text)
                              .arg(need)
                              .arg(room)
                              .toStdString());
    }

    void Label(const QString& window, const QString& id, QLabel* l)
    {
        Text(window, id, l->text());
        // A word-wrapped label breaks its text to the width it has, so a single-line measure would
        // report texts that are drawn in full. Its text has still been checked for Chinese.
        if (l->text().isEmpty() || l->wordWrap()) return;
        // contentsRect() leaves out the frame but not the label's margin, which is taken off on
        // both sides.
        Fits(window, id, l->text(), l->fontMetrics(), l->contentsRect().width() - 2 * l->margin());
    }

    void Button(const QString& window, const QString& id, QAbstractButton* b)
    {
        // The ampersand marks the shortcut letter and is not drawn. Left in, it would add to the
        // measured width and could split a host name so that Text no longer finds it.
        const QString text = QString(b->text()).remove(QLatin1Char('&'));
        Text(window, id, text);
        if (text.isEmpty()) return;
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = text;
        // Asks the style for the area it leaves to the text. Check boxes and radio buttons lose
        // the indicator's width there, so they need their own sub-elements; any other button is
        // measured as a push button.
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<QCheckBox*>(b)) contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<QRadioButton*>(b)) contents = QStyle::SE_RadioButtonContents;
        // For a push button the sum below takes one whole PM_ButtonMargin off, half on either
        // side: with a margin of 6 px, 2 * 6 / 2 = 6 px go.
        int room = b->style()->subElementRect(contents, &option, b).width();
        // A push button draws its text inside its bevel's margins as well.
        if (contents == QStyle::SE_PushButtonContents)
            room -= 2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, b) / 2;
        Fits(window, id, text, b->fontMetrics(), room);
    }

    void Group(const QString& window, const QString& id, QGroupBox* g)
    {
        Text(window, id, g->title());
        if (!g->title().isEmpty()) Fits(window, id, g->title(), g->fontMetrics(), g->contentsRect().width());
    }

    // Checks the section texts for Chinese even while the header itself is not on screen, but
    // measures them only when it is, since section sizes mean something only once laid out.
    void Header(const QString& window, QHeaderView* h)
    {
        if (!h->model()) return;
        // The header margin lies on both sides of a section's text: a section of 100 px with a
        // margin of 4 px leaves 92 px.
        const int margin = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        for (int i = 0; i < h->count(); ++i) {
            // count() includes hidden sections, whose size is 0; measured, their texts would be
            // reported as cut.
            if (h->isSectionHidden(i)) continue;
            const QString text = h->model()->headerData(i, h->orientation(), Qt::DisplayRole).toString();
            const QString id = QStringLiteral("header section %1").arg(i);
            Text(window, id, text);
            if (h->isVisible() && !text.isEmpty())
                Fits(window, id, text, h->fontMetrics(), h->sectionSize(i) - margin);
        }
    }

    // Goes through the model instead of the drawn rows, so collapsed branches and rows scrolled
    // out of sight are checked too. Cells are checked for Chinese, not for width.
    void Items(const QString& window, const QString& id, QAbstractItemModel* m, const QModelIndex& parent)
    {
        if (!m) return;
        for (int r = 0; r < m->rowCount(parent); ++r)
            for (int c = 0; c < m->columnCount(parent); ++c) {
                const QModelIndex i = m->index(r, c, parent);
                Text(window, id, i.data(Qt::DisplayRole).toString());
                Text(window, id, i.data(Qt::ToolTipRole).toString());
                // By the usual convention of Qt's tree models children hang under column 0, so
                // descending there reaches them once instead of once per column.
                if (c == 0) Items(window, id, m, i);
            }
    }

    // Together with Menu this goes down through submenus to any depth. A submenu's entries are
    // reported under the name of the menu it hangs from.
    void Action(const QString& window, QAction* a)
    {
        Text(window, QStringLiteral("menu entry ") + a->objectName(), a->text());
        if (a->menu()) Menu(a->menu(), window);
    }

    std::vector<QString> m_hostNames;
};

// Right-clicks the middle of index as a person does: the press, then the context menu event
// the window system sends to the widget under the pointer.
void RightClick(QAbstractItemView* view, const QModelIndex& index)
{
    // visualRect() is in viewport coordinates and lies within the viewport only once the item has
    // been scrolled into view.
    view->scrollTo(index);
    const QPoint at = view->visualRect(index).center();
    QWidget* target = WidgetDrawnAt(view->viewport(), at);
    // The widget drawn at that point may be one that covers the viewport, so the position is
    // converted into its own coordinates before the events are made.
    const QPoint local = target->mapFrom(view->viewport(), at);
    QTest::mouseClick(target, Qt::RightButton, {}, local);
    QContextMenuEvent event(QContextMenuEvent::Mouse, local, target->mapToGlobal(local));
    // sendEvent delivers at once: the handler that opens the menu runs before this returns. The
    // script therefore has to know its popup step before RightClick is called.
    QApplication::sendEvent(target, &event);
}

// Selects by a real click on the drawn item, so the view's own selection handling runs as it does
// for a user.
void Select(QAbstractItemView* view, const QModelIndex& index)
{
    view->scrollTo(index);
    ClickWhereDrawn(view->viewport(), view->visualRect(index).center());
}

QModelIndex FindItem(QAbstractItemView* view, const QString& part)
{
    // Starts at the first top-level row, searches children as well and stops at the first hit, so
    // an item whose label merely contains part is found. Without a hit the returned index is
    // invalid, and callers check for that.
    const QModelIndexList found = view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, part, 1,
                                                       Qt::MatchContains | Qt::MatchRecursive);
    return found.isEmpty() ? QModelIndex() : found.first();
}

// Runs the module on the sample scene in English. Look and LookAtMenu make the steps that a
// ModalScript runs on dialogs and popups; they feed the shared TextWalk and count in looked what
// really opened.
class EnglishWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSettingsFile();
        // Written before the first window is shown, so the windows are built in English.
        WriteSetting(kLanguageSection, kLanguageKey, "en");
        // Every menu entry there is.
        for (const char* section : {"SceneManager", "FaceStyleManager", "RenderStyleManager"})
            WriteSetting(section, "AdvanceSetting", "1");
        QString error;
        ASSERT_TRUE(host.LoadJson(QorVexaDemo::SampleSceneJson(), folder.path(), QString(), &error))
            << error.toStdString();
        ASSERT_TRUE(QorVexaSceneCenter::Init(&host, nullptr));
        // Made only now because HostNames asks the host, which has its names after LoadJson.
        walk = std::make_unique<TextWalk>(HostNames(host));
    }
    void TearDown() override
    {
        // Init was given the address of host, a member of this fixture. It is taken back here,
        // before the members are destroyed.
        QorVexaSceneCenter::Init(nullptr, nullptr);
        ResetSettingsFile();
        SetLanguageSetting("system");
    }

    // Opens one manager and gives the event loop 20 ms to lay it out. The result of show is not
    // looked at: a window that did not open comes back as null, and the test asserts on that.
    CModuleDialog* Show(bool (*show)(QWidget*, void*, std::string&), WindowSlot slot)
    {
        std::string unused;
        show(nullptr, nullptr, unused);
        QTest::qWait(20);
        return SlotWindow(slot);
    }

    // A step that looks at the modal window that opened and closes it (accepting a reminder, so
    // that the dialog behind it opens too).
    std::function<void(QWidget*)> Look(const char* name)
    {
        // name is kept as a pointer, so it has to outlive the step; the callers pass string
        // literals.
        return [this, name](QWidget* w) {
            // Counted by class name, which the test checks at the end to prove that the dialog
            // opened at all.
            ++looked[w->metaObject()->className()];
            walk->Window(w, QString::fromLatin1(name) + QLatin1Char('/') + w->metaObject()->className());
            // Every page of a paged dialog: Next until a page number comes again.
            auto* next = w->findChild<QPushButton*>(IdName(IDC_WATER_NEXT_PAGE));
            auto* page = w->findChild<QLabel*>(IdName(IDC_WATER_PAGE_LABEL));
            std::set<QString> seenPages;
            if (page) seenPages.insert(page->text());
            // Dialogs without these two controls skip the loop. With page labels 1, 2, 3 the
            // clicks add 2 and 3, and the next click shows either 3 again or 1 again: both end the
            // loop, with pages raised by 2.
            while (next && page && next->isVisible() && next->isEnabled()) {
                ClickWhereDrawn(next, next->rect().center());
                // insert() reports false for a label seen before. This ends the loop even if Next
                // stays enabled on the last page or wraps to the first.
                if (!seenPages.insert(page->text()).second) break;
                ++pages;
                walk->Window(w, QString::fromLatin1(name) + QStringLiteral(" page ") + page->text() +
                                    QLatin1Char('/') + w->metaObject()->className());
            }
            // A question is answered yes, so that what it asks about opens too.
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                QAbstractButton* yes =
                    box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes) : box->button(QMessageBox::Ok);
                // A message box with neither Yes nor OK falls through and is rejected below like
                // another dialog.
                if (yes) return ClickWhereDrawn(yes, yes->rect().center()), void();
            }
            auto* d = qobject_cast<QDialog*>(w);
            if (!d) return w->close(), void();
            auto* ok = d->findChild<QPushButton*>(IdName(1));  // IDOK
            // Looking at a dialog should store nothing, so it is rejected. The change reminder is
            // the exception, because rejecting it would keep the dialog behind it from opening.
            if (ok && QString::fromLatin1(w->metaObject()->className()) == QLatin1String("CDlgMltChangeReminder"))
                ClickWhereDrawn(ok, ok->rect().center());
            else d->done(QDialog::Rejected);
        };
    }

    std::function<void(QWidget*)> LookAtMenu(const char* name)
    {
        return [this, name](QWidget* w) {
            // Counted under the given name, not the class name: the menus would all count as the
            // same class, and the test could not tell which one failed to open.
            ++looked[name];
            if (auto* m = qobject_cast<QMenu*>(w)) walk->Menu(m, QString::fromLatin1(name));
            w->close();
        };
    }

    QTemporaryDir folder;
    MemoryHost host;
    SceneHostScope hostScope;
    std::unique_ptr<TextWalk> walk;
    std::map<std::string, int> looked;
    // Counts the further pages Look turned to, not the first page of a dialog.
    int pages = 0;
};
}  // namespace

// Opens the four managers, then their context menus, dialogs, edit menus, list views and the
// where-used bar. Texts are collected along the way; the last lines check that the expected
// windows opened and that both lists of findings are empty.
TEST_F(EnglishWindows, EveryWindowDialogAndMenuSpeaksEnglishAndFits)
{
    // Checked first: in another language the findings below would say nothing about the
    // translation.
    ASSERT_EQ(ModuleLanguage(), UiLanguage::English);
    CModuleDialog* scene = Show(QorVexaSceneCenter::ShowSceneCenter, WindowSlot::SceneManager);
    CModuleDialog* material = Show(QorVexaSceneCenter::ShowMaterialManager, WindowSlot::MaterialManager);
    CModuleDialog* scheme = Show(QorVexaSceneCenter::ShowRenderStyleManager, WindowSlot::SchemeManager);
    CModuleDialog* water = Show(QorVexaSceneCenter::ShowWaterAreaManager, WindowSlot::WaterManager);
    ASSERT_TRUE(scene && material && scheme && water);
    SceneWatcherTick();
    QTest::qWait(20);
    for (CModuleDialog* w : {scene, material, scheme, water}) walk->Window(w, w->metaObject()->className());

    auto* sceneTree = scene->findChild<QAbstractItemView*>(IdName(IDC_SCENE_TREE));
    auto* materials = material->findChild<QAbstractItemView*>(IdName(IDC_MATERIAL_LIST));
    auto* schemeTree = scheme->findChild<QAbstractItemView*>();
    auto* waterTree = water->findChild<QAbstractItemView*>(IdName(IDC_WATER_TREE));
    ASSERT_TRUE(sceneTree && materials && schemeTree && waterTree);
    {
        // Steps are queued just before the click or command that needs them, and they are used in
        // that order.
        ModalScript script;
        // Context menus: a scene node, a material, a scheme and a model type, each water item kind.
        const QModelIndex modelNode = FindItem(sceneTree, FromGbk("道路"));  // a node with a scheme
        ASSERT_TRUE(modelNode.isValid()) << sceneTree->model()->rowCount();
        script.OnPopup(LookAtMenu("scene context menu"));
        RightClick(sceneTree, modelNode);
        script.OnPopup(LookAtMenu("material context menu"));
        RightClick(materials, materials->model()->index(0, 0));
        const QModelIndex firstScheme = schemeTree->model()->index(0, 0);
        script.OnPopup(LookAtMenu("scheme context menu"));
        RightClick(schemeTree, firstScheme);
        script.OnPopup(LookAtMenu("model type context menu"));
        RightClick(schemeTree, schemeTree->model()->index(0, 0, firstScheme));
        const QModelIndex stylesRoot = waterTree->model()->index(0, 0);
        // The second top-level item is the root of the water models, so the three indexes are the
        // styles' root, one style and the models' root.
        for (const QModelIndex& i :
             {stylesRoot, waterTree->model()->index(0, 0, stylesRoot), waterTree->model()->index(1, 0)}) {
            script.OnPopup(LookAtMenu("water context menu"));
            RightClick(waterTree, i);
        }
        QTest::qWait(20);

        // The dialogs each manager opens.
        Select(materials, materials->model()->index(0, 0));
        // Queued before trigger(), which a modal dialog can hold until it is closed.
        script.OnModal(Look("material editor"));
        FindMenuAction(material, ID_MTL_MODIFY)->trigger();

        // A material no model type refers to: deleting it asks with the reminder.
        SchemeMap schemes;
        host.GetMaterialSchemes(&schemes, 0);
        std::set<QString> referred;
        for (const auto& sc : schemes)
            for (const auto& mm : sc.second.m_modelMaterials) referred.insert(FromGbk(mm.second));
        // Stays invalid until the first row whose name is not in referred, which also ends the
        // loop. A referred material would be refused and the reminder would not open.
        QModelIndex free;
        for (int r = 0; r < materials->model()->rowCount() && !free.isValid(); ++r)
            if (!referred.count(materials->model()->index(r, 0).data().toString()))
                free = materials->model()->index(r, 0);
        ASSERT_TRUE(free.isValid());
        Select(materials, free);
        script.OnModal(Look("material delete reminder"));
        FindMenuAction(material, ID_MTL_DELETE)->trigger();
        QTest::qWait(20);

        const QModelIndex style = waterTree->model()->index(0, 0, stylesRoot);
        Select(waterTree, style);
        // Two steps for one command: the first accepts the reminder, the second looks at the
        // parameter dialog and its pages.
        script.OnModal(Look("water reminder")).OnModal(Look("water parameters"));
        FindMenuAction(water, ID_WATER_MODIFY)->trigger();
        script.OnModal(Look("water style name"));
        FindMenuAction(water, ID_WATER_ADD)->trigger();
        script.OnModal(Look("water style copy"));
        FindMenuAction(water, ID_WATER_COPY)->trigger();
        // Moves the selection from the style to the models' root, so that the delete command finds
        // no style and shows its message.
        Select(waterTree, waterTree->model()->index(1, 0));
        script.AcceptMessage();
        FindMenuAction(water, ID_WATER_DELETE)->trigger();  // no style selected: says so

        const QModelIndex waterModel = waterTree->model()->index(0, 0, waterTree->model()->index(1, 0));
        Select(waterTree, waterModel);
        script.OnModal(Look("water style change"));
        FindMenuAction(water, ID_WATER_CHANGE_STYLE)->trigger();

        // The scheme's first model type, by the keys: open the scheme, step down into it.
        Select(schemeTree, firstScheme);
        // Right expands the scheme, Down moves the current item to its first child. The material
        // command needs a model type, not a scheme.
        QTest::keyClick(schemeTree, Qt::Key_Right);
        QTest::keyClick(schemeTree, Qt::Key_Down);
        // The first step meets the question and answers it, the second meets the picker itself.
        script.OnModal(Look("material picker")).OnModal(Look("material picker"));  // after the in-use question
        FindMenuAction(scheme, ID_SCHEME_MODEL_MATERIAL)->trigger();
        QTest::qWait(20);

        Select(sceneTree, modelNode);
        script.OnModal(Look("scheme picker"));
        FindMenuAction(scene, ID_SCENE_SET_SCHEME)->trigger();
        QTest::qWait(20);
        for (const SeenMessage& m : script.messages) {
            walk->Text(QStringLiteral("message box"), QStringLiteral("title"), FromGbk(m.title));
            walk->Text(QStringLiteral("message box"), QStringLiteral("text"), FromGbk(m.text));
        }
        // Without this the loop above could run over no message at all and still pass.
        EXPECT_FALSE(script.messages.empty());
    }
    // Two boxes clicked in the scene manager and the second click taken back with Ctrl+Z: every
    // manager's edit menu, opened from its menu bar, names a step in its undo and redo entries.
    auto* boxes = qobject_cast<CStateTreeCtrl*>(sceneTree);
    ASSERT_TRUE(boxes);
    // Leaves one step on either side of the history: after Ctrl+Z the click on the first node can
    // be undone and the click on the second redone.
    for (const char* name : {"道路", "建筑"}) {
        const QModelIndex node = FindItem(sceneTree, FromGbk(name));
        ASSERT_TRUE(node.isValid()) << name;
        sceneTree->scrollTo(node);
        ClickWhereDrawn(boxes->viewport(), boxes->StateImageRect(node).center());
    }
    ASSERT_TRUE(ActivateWindow(scene));
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    for (CModuleDialog* w : {scene, material, scheme, water}) {
        QAction* undo = FindMenuAction(w, ID_HISTORY_UNDO);
        QAction* redo = FindMenuAction(w, ID_HISTORY_REDO);
        ASSERT_TRUE(undo && redo) << w->metaObject()->className();
        // Relies on the undo action being a child of the edit menu; otherwise the cast gives null
        // and the assertion below stops the test.
        auto* edit = qobject_cast<QMenu*>(undo->parent());
        auto* bar = w->findChild<QMenuBar*>();
        ASSERT_TRUE(edit && bar) << w->metaObject()->className();
        ASSERT_TRUE(ActivateWindow(w));
        // Opened by a click on the bar rather than read from the action, so that ShownMenu
        // measures a menu laid out as the user sees it.
        ClickWhereDrawn(bar, bar->actionGeometry(edit->menuAction()).center());
        auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_EQ(shown, edit) << w->metaObject()->className();
        walk->ShownMenu(shown, QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(" edit menu"));
        EXPECT_TRUE(undo->isEnabled() && redo->isEnabled()) << w->metaObject()->className();
        // The node's name, whatever its label adds to it, in the English wording.
        const QString step = QStringLiteral(" (hide|show) \"[^\"]+\"$");
        // Undo hide "道路" matches, a bare Undo does not. Hide and show are both accepted, as the
        // word depends on the state of the box that was clicked.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^Undo") + step).match(undo->text()).hasMatch())
            << undo->text().toStdString();
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^Redo") + step).match(redo->text()).hasMatch())
            << redo->text().toStdString();
        // Closed before the next round, so that the active popup there is the next manager's menu.
        shown->close();
    }

    // Every page of the material list's views.
    for (int view : {ID_MTL_SMALL_ICON, ID_MTL_REPORT, ID_MTL_BIG_ICON}) {
        FindMenuAction(material, view)->trigger();
        QTest::qWait(10);
        walk->Window(material, QStringLiteral("CDlgFaceStyleManager view ") + QString::number(view));
    }
    // "Find Nodes Using This" on a material: the scene manager's where-used bar, its text taking
    // the lines it needs beside its button.
    {
        ModalScript script;
        script.ChoosePopup(ID_MTLCTX_FIND_USING);
        RightClick(materials, materials->model()->index(0, 0));
        EXPECT_TRUE(script.Finished());
        auto* text = scene->findChild<QLabel*>(IdName(IDC_SCENE_WHERE_USED_TEXT));
        ASSERT_TRUE(text && text->isVisible());
        EXPECT_TRUE(text->text().startsWith(QStringLiteral("Showing the "))) << text->text().toStdString();
        // TextWalk leaves word-wrapped labels unmeasured, so the height is compared here: the
        // lines the text needs at its present width must fit into the label.
        EXPECT_LE(text->heightForWidth(text->width()), text->height()) << text->text().toStdString();
        walk->Window(scene, QStringLiteral("CDlgSceneManager with a where-used view"));
    }
    // operator[] gives 0 for a name that was not counted, so a window that did not open fails here
    // instead of passing unchecked.
    for (const char* seen :
         {"scene context menu", "material context menu", "scheme context menu", "model type context menu",
          "water context menu", "CDlgObjectSetting_Material", "CDlgMltChangeReminder", "CDlgObjectSetting_Water",
          "CDlgWaterAearCopy", "CDlgRenderStyleManager", "CDlgFaceManagerMltDeL", "CDlgFaceStyleManager"})
        EXPECT_GT(looked[seen], 0) << seen << " did not open";

    EXPECT_GT(pages, 0) << "the water parameters have one page only";
    std::string chinese, cut;
    for (const std::string& s : walk->chinese) chinese += s + "\n";
    for (const std::string& s : walk->cut) cut += s + "\n";
    EXPECT_TRUE(walk->chinese.empty()) << "Chinese left in English:\n" << chinese;
    EXPECT_TRUE(walk->cut.empty()) << "cut texts:\n" << cut;
}
