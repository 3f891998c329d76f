#include "platform/ToolkitTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <unordered_map>

#include "platform/GbkText.h"

namespace {
// The context of every module text in the translation files.
const char kContext[] = "QorVexaSceneCenter";

struct LanguageState {
    std::string setting = "system";
    QPointer<QCoreApplication> app;  // the application the translators below belong to
    UiLanguage language = UiLanguage::Chinese;
    QPointer<QTranslator> toolkit, module;
    unsigned generation = 0;  // changes with every new choice: cached translations are stale
};

LanguageState& State()
{
    static LanguageState state;
    return state;
}

QTranslator* Install(QCoreApplication* app, const QString& file, const QString& folder)
{
    auto* translator = new QTranslator(app);
    if (translator->load(file, folder) && QCoreApplication::installTranslator(translator)) return translator;
    delete translator;
    return nullptr;
}

void Drop(QPointer<QTranslator>& translator)
{
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    translator = nullptr;
}
}  // namespace

void SetLanguageSetting(const std::string& value)
{
    State().setting = value;
    UseToolkitTranslation();
}

void UseToolkitTranslation()
{
    LanguageState& s = State();
    QCoreApplication* app = QCoreApplication::instance();
    const UiLanguage wanted = ChooseLanguage(s.setting, QLocale().uiLanguages());
    if (s.app == app && s.language == wanted) return;
    if (s.app == app) {
        Drop(s.toolkit);
        Drop(s.module);
    }
    // A new application object, even at the same address, owns none of the old translators.
    s.toolkit = s.module = nullptr;
    s.app = app;
    s.language = wanted;
    ++s.generation;
    if (!app) return;
    if (wanted == UiLanguage::Chinese) {
        s.toolkit =
            Install(app, QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    } else {
        // Qt's own texts are English already; the module's come from the library's resources.
        s.module = Install(app, QStringLiteral("QorVexaSceneCenter_") + QLatin1String(LanguageName(wanted)),
                           QStringLiteral(":/qorvexa/i18n"));
    }
}

UiLanguage ModuleLanguage()
{
    if (State().app != QCoreApplication::instance()) UseToolkitTranslation();
    return State().language;
}

QString Tr(const std::string& gbk)
{
    const QString source = FromGbk(gbk);
    if (ModuleLanguage() == UiLanguage::Chinese || source.isEmpty()) return source;
    return QCoreApplication::translate(kContext, source.toUtf8().constData());
}

const std::string& TrGbk(const char* gbk)
{
    // Labels of every node of a large scene use the same few parts: each is looked up once per
    // choice. The key is the literal's address.
    static std::unordered_map<const char*, std::string> cache;
    static unsigned cachedFor = 0;
    const UiLanguage language = ModuleLanguage();
    if (cachedFor != State().generation) {
        cache.clear();
        cachedFor = State().generation;
    }
    auto it = cache.find(gbk);
    if (it == cache.end()) {
        std::string text = gbk ? gbk : "";
        if (language != UiLanguage::Chinese) text = ToGbk(Tr(text));
        it = cache.emplace(gbk, std::move(text)).first;
    }
    return it->second;
}

std::string TrGbkArg(const char* pattern, const std::vector<std::string>& args)
{
    // No GBK or GB18030 character holds the byte '%': the byte after it starts a character.
    const std::string& text = TrGbk(pattern);
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t n = i + 1 < text.size() ? static_cast<size_t>(text[i + 1] - '0') : 0;
        if (text[i] == '%' && n >= 1 && n <= 9 && n <= args.size()) {
            out += args[n - 1];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}
