/*
 * Turns the argument list into a DemoOptions value, or into a text for the caller to print. One
 * list of option objects feeds the parser, the help and the manual page, so the three can't drift
 * apart. Once the line parses, requests for a text are answered first, and then the values are
 * checked one after another, the first mistake ending the work with its message. False therefore
 * stands for a mistake and for an answered request alike; which of the two strings was filled
 * tells them apart.
 */
#include "app/DemoOptions.h"

#include <QCommandLineParser>

#include "app/DemoHelp.h"
#include "app/DemoText.h"
#include "app/ModuleSettings.h"
#include "app/ToolWindows.h"
#include "host/SceneGenerator.h"

// options is filled piece by piece, so after a false return it may hold some of the values: with
// "--workdir w --software-type x", workFolder is already set when the error comes. Pass a fresh
// one, as siblingAnswers and open are added to without being cleared first.
bool ParseDemoOptions(const QStringList& arguments, DemoOptions* options, QString* error, QString* helpText)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(T("QorVexaSceneCenter 演示宿主：在示例道路场景上打开各个工具窗口。"));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, T("显示本帮助。"));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, T("显示版本号。"));
    const QCommandLineOption settingsPath(QStringLiteral("settings-path"),
                                          T("显示模块的设置文件所在的位置后退出。"));
    // The manual page is made from this same text when the package is built.
    QCommandLineOption manPage(QStringLiteral("man-page"), T("把本帮助写成手册页（troff）。"));
    // The flag keeps the option usable while the printed help can leave it out.
    manPage.setFlags(QCommandLineOption::HiddenFromHelp);
    const QCommandLineOption scene(QStringLiteral("scene"), T("载入场景文件（JSON），代替内置的示例场景。"),
                                   QStringLiteral("FILE"));
    const QCommandLineOption work(QStringLiteral("workdir"),
                                  T("工作文件夹（贴图在此绘制），默认为用户的应用数据文件夹。"),
                                  QStringLiteral("DIR"));
    const QCommandLineOption type(QStringLiteral("software-type"),
                                  T("软件类型（设置 QORVEXA_SOFTWARE_TYPE），1 为扩展模型。"),
                                  QStringLiteral("N"));
    // In table order; also used below for "all" and in the message about an unknown name.
    QStringList keys;
    for (const ToolWindow& w : ToolWindows()) keys << QString::fromLatin1(w.key);
    const QCommandLineOption open(
        QStringLiteral("open"),
        T("启动后打开的工具窗口，以逗号分隔：") + keys.join(QLatin1Char(',')) + T("，或 all。"),
        QStringLiteral("NAMES"));
    const QCommandLineOption shot(QStringLiteral("screenshot"), T("打开工具窗口，把每个窗口存为 PNG 后退出。"),
                                  QStringLiteral("DIR"));
    const QCommandLineOption generate(QStringLiteral("generate"),
                                      T("把一个 N 个节点的场景（城市街区的网格）写到标准输出后退出。"),
                                      QStringLiteral("N"));
    // The sibling stand-ins answer from the environment; these set their answers for this run.
    struct SiblingAnswer {
        // Without the leading dashes; the error message below puts them back.
        const char* option;
        const char* variable;
    };
    static const SiblingAnswer kSiblingAnswers[] = {
        {"blocklib-init", "QORVEXA_BLOCKLIB_INIT"},
        {"treemanager-init", "QORVEXA_TREEMANAGER_INIT"},
        {"selectblock", "QORVEXA_SELECTBLOCK"},
    };
    // Must stay in the order of kSiblingAnswers: the loop further down pairs option i with table
    // row i.
    QList<QCommandLineOption> siblingOptions;
    for (const SiblingAnswer& a : kSiblingAnswers)
        siblingOptions << QCommandLineOption(QString::fromLatin1(a.option),
                                             T("块库/树管理模块替身的回答（设置 ") +
                                                 QString::fromLatin1(a.variable) + T("）：0 为失败，1 为成功。"),
                                             QStringLiteral("0|1"));
    const QCommandLineOption language(QStringLiteral("language"),
                                      T("界面语言：zh_CN 或 en（默认按设置文件的 Language，再按系统语言）。"),
                                      QStringLiteral("zh_CN|en"));
    // An option left out of this list would be refused by the parser as unknown.
    const QList<QCommandLineOption> all =
        QList<QCommandLineOption>{help, version, settingsPath, manPage, scene, work, type, open, shot, generate} +
        siblingOptions + QList<QCommandLineOption>{language};
    parser.addOptions(all);
    // parse(), unlike process(), neither prints nor exits, so the caller decides what happens. It
    // takes the first argument as the program's name.
    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return false;
    }
    const DemoHelp helpDocument{QStringLiteral("qorvexa-demo"), parser.applicationDescription(), all};
    // Answered before the values are checked, so "--help --software-type x" still shows the help.
    if (parser.isSet(help)) {
        *helpText = HelpText(helpDocument);
        return false;
    }
    UiLanguage chosen;
    // Only the spelling is checked here; chosen is dropped, as DemoOptions has no field for the
    // language.
    if (parser.isSet(language) && !ParseLanguageName(parser.value(language).toStdString(), &chosen)) {
        *error = T("--language 需要 zh_CN 或 en：") + parser.value(language);
        return false;
    }
    if (parser.isSet(version)) {
        *helpText = QStringLiteral("qorvexa-demo %1\n").arg(QStringLiteral(QORVEXA_VERSION));
        return false;
    }
    if (parser.isSet(settingsPath)) {
        const QString path = ModuleSettingsPath();
        // Having no path goes to error and not to helpText, so it can't be taken for an answer.
        if (path.isEmpty()) {
            *error = T("模块没有设置文件：它所在的文件夹属于系统，而用户没有主文件夹");
            return false;
        }
        *helpText = path + QLatin1Char('\n');
        return false;
    }
    if (parser.isSet(manPage)) {
        *helpText = ManPage(helpDocument, QStringLiteral(QORVEXA_VERSION), QStringLiteral(QORVEXA_RELEASE_DATE));
        return false;
    }
    // Everything is given through options; a scene file named without --scene ends here.
    if (!parser.positionalArguments().isEmpty()) {
        *error = T("多余的参数：") + parser.positionalArguments().join(QLatin1Char(' '));
        return false;
    }
    // value() is empty for an option that wasn't given, which is what these fields use for their
    // defaults.
    options->sceneFile = parser.value(scene);
    options->workFolder = parser.value(work);
    options->screenshotFolder = parser.value(shot);
    // Asked first so that softwareType stays without a value when the option is absent. Zero and
    // negative numbers are taken as given.
    if (parser.isSet(type)) {
        bool ok = false;
        const int n = parser.value(type).toInt(&ok);
        if (!ok) {
            *error = T("--software-type 需要一个整数：") + parser.value(type);
            return false;
        }
        options->softwareType = n;
    }
    if (parser.isSet(generate)) {
        bool ok = false;
        // Read as 64 bits so that a number too big for int, such as 3000000000, still reaches the
        // limit check below instead of being refused as not a number.
        const qlonglong n = parser.value(generate).toLongLong(&ok);
        if (!ok || n < 1) {
            *error = T("--generate 需要一个正整数：") + parser.value(generate);
            return false;
        }
        if (n > QorVexaDemo::kMaxGeneratedNodes) {
            *error = T("--generate 的节点数最多为 %1（演示程序能载入的最大场景）：%2")
                         .arg(QorVexaDemo::kMaxGeneratedNodes)
                         .arg(parser.value(generate));
            return false;
        }
        // The cast relies on kMaxGeneratedNodes fitting in an int.
        options->generateNodes = int(n);
    }
    for (int i = 0; i < siblingOptions.size(); ++i) {
        if (!parser.isSet(siblingOptions[i])) continue;
        const QString v = parser.value(siblingOptions[i]);
        // Compared as text, so "01" is refused and the variable's value is exactly "0" or "1".
        if (v != QLatin1String("0") && v != QLatin1String("1")) {
            *error =
                QStringLiteral("--") + QString::fromLatin1(kSiblingAnswers[i].option) + T(" 需要 0 或 1：") + v;
            return false;
        }
        // Only collected here; this function doesn't touch the environment.
        options->siblingAnswers.append({QByteArray(kSiblingAnswers[i].variable), v.toLatin1()});
    }
    // Without --open the loop doesn't run. The gap in "a,,b" is skipped, but a part made of blanks
    // is looked up as a name.
    for (const QString& name : parser.value(open).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString n = name.trimmed();
        if (n == QLatin1String("all")) {
            // Replaces what was gathered so far; names after "all" are still checked, but are
            // already in the list.
            options->open = keys;
            continue;
        }
        const ToolWindow* w = FindToolWindow(n);
        if (!w) {
            *error = T("未知的工具窗口：%1（可用：%2,all）").arg(n, keys.join(QLatin1Char(',')));
            return false;
        }
        // The table's own key is stored, and a name given twice is kept once.
        if (!options->open.contains(QLatin1String(w->key))) options->open << QString::fromLatin1(w->key);
    }
    return true;
}
