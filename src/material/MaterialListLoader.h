// The material list's contents: the item model every view shares, the big (100 x 100) and small
// (32 x 32) image lists, and the reload from the host's library with its thumbnails drawn beside
// the host's reads. A reload that takes long reports its progress by signals and lets the rest of
// the program run meanwhile.
#pragma once

#include <QObject>
#include <QRgb>
#include <functional>
#include <string>
#include <vector>

#include "frame/ModuleState.h"
#include "material/MaterialListModel.h"
#include "platform/ImageList.h"
#include "qorvexa/SceneHost.h"

class MaterialListLoader : public QObject {
    Q_OBJECT
public:
    // background: what the list shows beneath its pictures (a texture with alpha is drawn over it).
    MaterialListLoader(const HostHandle& host, std::function<QRgb()> background, QObject* parent = nullptr);

    MaterialListModel* Model() const { return m_model; }
    // Picture i of both lists belongs to material i.
    const CImageList& BigImages() const { return m_bigImages; }
    const CImageList& SmallImages() const { return m_smallImages; }
    bool IsReloading() const { return m_reloading; }

    // The host's library into library (emptied when there is none), then the items and both image
    // lists afresh from it. Asked again while a reload runs (from the events its progress lets
    // run), the running one starts over with the library as it is then. The loader may be
    // destroyed during the events: a reload then returns at once, touching nothing.
    void Reload(std::vector<MaterialRecord>& library);
    // Appends an item with a picture pair of its own for material.
    void Append(const MaterialRecord& material);
    // The item's pictures and columns from the file at path; false when it is no picture.
    bool Redraw(int item, const std::string& path);
    // Removes the item and its picture pair; the pictures behind it move down.
    void Remove(int item);
    // Columns 1-4 of item from the file at path (left as they are when it cannot be opened).
    void FillReportColumns(int item, const std::string& path);
    // Replaces every item with rows (which point into the pictures there are).
    void ShowRows(std::vector<MaterialListRow>& rows);
    // True when both image lists hold one picture per material of a library of that size.
    bool PicturesMatch(size_t librarySize) const;

signals:
    // A long reload has shown rows of total in the list so far; the program's events run next.
    void progressed(int shown, int total);
    // The reload pass that reported progress has stopped.
    void progressEnded();

private:
    static constexpr int kBigEdge = 100;
    static constexpr int kSmallEdge = 32;

    const HostHandle& m_host;
    std::function<QRgb()> m_background;
    MaterialListModel* m_model;
    CImageList m_bigImages{QSize(kBigEdge, kBigEdge)};
    CImageList m_smallImages{QSize(kSmallEdge, kSmallEdge)};
    bool m_reloading = false;
    bool m_reloadAgain = false;
};
