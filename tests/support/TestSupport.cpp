#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <map>

#include <QFile>
#include <QTest>
#include <QWidget>

#include "frame/Settings.h"
#include "platform/FileOps.h"

void ResetSettingsFile() { QFile::remove(NativePath(GetSettingsFilePath())); }

std::string SettingsFileText()
{
    QFile f(NativePath(GetSettingsFilePath()));
    if (!f.open(QIODevice::ReadOnly)) return std::string();
    return f.readAll().toStdString();
}

bool ActivateWindow(QWidget* window, QWidget* focus)
{
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) return false;
    if (focus) focus->setFocus(Qt::MouseFocusReason);
    return true;
}

void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = QApplication::focusWidget();
    if (!target) target = QApplication::activeWindow();
    if (target) QTest::keyClick(target, key, modifiers);
}

bool FinerThanDoubled(const QImage& picture)
{
    const QImage img = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y + 1 < img.height(); y += 2)
        for (int x = 0; x + 1 < img.width(); x += 2) {
            const QRgb c = img.pixel(x, y);
            if (img.pixel(x + 1, y) != c || img.pixel(x, y + 1) != c || img.pixel(x + 1, y + 1) != c) return true;
        }
    return false;
}

namespace {
void CollectPictures(const QAbstractItemModel* model, const QModelIndex& parent, std::map<int, QIcon>& out)
{
    for (int r = 0; r < model->rowCount(parent); ++r) {
        const QModelIndex item = model->index(r, 0, parent);
        const QVariant picture = item.data(Qt::UserRole + 1);
        if (picture.isValid()) out.emplace(picture.toInt(), qvariant_cast<QIcon>(item.data(Qt::DecorationRole)));
        CollectPictures(model, item, out);
    }
}
}  // namespace

std::vector<int> ExpectSharpPictures(const QAbstractItemView* view, const std::function<QImage(int)>& file1x)
{
    std::map<int, QIcon> shown;
    CollectPictures(view->model(), QModelIndex(), shown);
    std::vector<int> seen;
    for (const auto& [index, icon] : shown) {
        seen.push_back(index);
        const QPixmap sharp = icon.pixmap(QSize(16, 16), 2.0);
        EXPECT_EQ(sharp.size(), QSize(32, 32)) << "picture " << index;
        EXPECT_EQ(sharp.devicePixelRatio(), 2.0) << "picture " << index;
        EXPECT_TRUE(FinerThanDoubled(sharp.toImage())) << "picture " << index;
        const QImage plain = icon.pixmap(QSize(16, 16), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(plain, file1x(index).convertToFormat(QImage::Format_ARGB32)) << "picture " << index;
    }
    return seen;
}
