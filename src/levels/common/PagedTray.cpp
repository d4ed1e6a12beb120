/*
 * Creates the frames with a thumbnail in each and hands the paging to `PoppingPages`.
 */
#include "levels/common/PagedTray.hpp"

#include "toolkit/Builders.hpp"

namespace zv {

void PagedTray::build(Node* parent, const Setup& setup, Picture* back, Picture* next) {
    std::vector<Picture*> allFrames;
    for (int index = 0; index < setup.count; ++index) {
        // The fifth frame takes the first slot again, on the next page.
        Picture* frame = createSprite(parent, setup.frameFile, setup.slots[index % kPerPage]);
        allFrames.push_back(frame);
        // Being a child of the frame, the thumbnail shrinks and grows with it.
        thumbnails.push_back(frame->add(std::make_shared<Picture>()));
        thumbnails.back()->setPosition(frame->size() / 2.f);
    }
    pages = PoppingPages(back, next, std::move(allFrames), kPerPage, setup.foldedScale);
}

void PagedTray::showThumbnails(const std::string& format, int first) {
    for (Picture* thumbnail : thumbnails) thumbnail->setImage(getFormatedString(format, first++));
}

}  // namespace zv
