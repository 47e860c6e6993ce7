#pragma once

#include "front_end.h"

#include <QScrollArea>

class Form;

// A form's window: a top-level scroll area whose client widget is as large as
// the scroll range and holds the controls.
class QtWindow : public QScrollArea, public WindowPeer {
public:
    QtWindow(Form& owner, const StoredLayout& layout);

    QWidget* client() const { return widget(); }

    std::unique_ptr<EditBoxPeer> createEditBox(EditBox& owner, const std::string& text) override;
    std::unique_ptr<PushButtonPeer> createPushButton(PushButton& owner, const std::string& caption) override;
    std::unique_ptr<PanelPeer> createPanel(ClickablePanel& owner, const std::string& caption) override;
    std::unique_ptr<ImagePeer> createImage(ImageControl& owner) override;

    void show() override;
    int screenDensity() const override;
    void setFontHeight(int pixels) override;
    int textHeight() const override;
    void setScrollRange(Size range) override;
    void setTabOrder(const std::vector<ControlPeer*>& order) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void fitToFrame();

    Form& owner;
    QSize outerSize;            // the stored outer size, frame included
    bool fittedToFrame = false; // the outer size is fitted once the frame is known
};
