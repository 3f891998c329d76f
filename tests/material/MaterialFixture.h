// A texture folder of real pictures, a recording host holding a small library, and helpers to
// open the material manager on it.
#pragma once

#include <gtest/gtest.h>
#include <QColor>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>

#include "frame/ModuleState.h"
#include "material/CDlgFaceStyleManager.h"
#include "support/ModalScript.h"
#include "support/RecordingHost.h"
#include "support/SceneHostScope.h"
#include "support/TestSupport.h"

class QAbstractItemView;
class QMimeData;

struct DragAnswer {
    bool enterAccepted = false;
    bool dropAccepted = false;
};
// A drag carrying data enters the list's viewport at `at`, moves there and drops, as the file
// manager's drag does.
DragAnswer DragOnto(QAbstractItemView* list, QMimeData* data, QPoint at);
// The files at paths (native) dragged from the file manager and dropped at `at`.
DragAnswer DropFiles(QAbstractItemView* list, const QStringList& paths, QPoint at);
// The list's events run until done says so (the files are added once the drop is over).
bool WaitUntil(const std::function<bool()>& done);

class MaterialFixture : public ::testing::Test {
protected:
    void SetUp() override;

    // A picture file in the texture folder: one colour, or vertical stripes of the colours.
    std::string WritePicture(const std::string& name, QColor colour, QSize size = QSize(64, 64),
                             const char* format = "PNG");
    std::string WriteStripes(const std::string& name, const std::vector<QColor>& colours, QSize size);
    std::string WriteBytes(const std::string& name, const std::string& bytes);
    // A picture of one colour in a folder outside the texture folder, as the user picks one;
    // its path (native).
    QString WriteChosenPicture(const std::string& name, QColor colour, QSize size = QSize(8, 8),
                               const char* format = "PNG");
    QString ChosenPath(const std::string& name) const;
    std::string TexturePath(const std::string& name) const;
    // Appends a material with that texture to the host's library; returns its id.
    int AddLibraryMaterial(const std::string& name, const std::string& texture);

    std::unique_ptr<CDlgFaceStyleManager> OpenManager();
    // The row of the list showing material id, or -1.
    static int RowOf(CDlgFaceStyleManager& m, int id);
    static void Select(CDlgFaceStyleManager& m, const std::vector<int>& rows);
    // The average colour of picture p of the big or small list.
    static QColor BigPictureColour(CDlgFaceStyleManager& m, int p, QPoint at = QPoint(50, 50));
    static QColor SmallPictureColour(CDlgFaceStyleManager& m, int p);
    static bool Near(QColor a, QColor b, int tolerance = 12);

    QTemporaryDir m_dir;
    std::string m_folder;
    RecordingHost host;
    SceneHostScope hostScope;  // the host before the test comes back after it
    int m_nextId = 1;
};
