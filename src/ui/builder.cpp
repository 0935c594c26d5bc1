#include "ui/builder.h"

#include "ui/widgets/button.h"
#include "util/translate.h"

namespace {

constexpr int GRID_SPACING = 5;

} // namespace

UIBuilder UIBuilder::addGrid(size_t columns) const
{
    return addGroup(*holder->add(new UIGridLayout(columns, GRID_SPACING, 0)));
}

UIBuilder UIBuilder::add(UIBaseWidget& widget) const
{
    container->add(widget);
    return *this;
}

UIBuilder UIBuilder::addSpacer() const
{
    addNew<UISpacer>();
    return *this;
}

UIBuilder UIBuilder::addStopButton(const simple_string& label, int id, int key) const
{
    addNew<UIButton>(label, id, key).stopOnFire();
    return *this;
}

UIBuilder UIBuilder::addCommandButton(const simple_string& label, int id, int key) const
{
    addNew<UIButton>(label, id, key).sendCommandOnFire();
    return *this;
}

UIBuilder UIBuilder::addKeyButton(const simple_string& label, int key) const
{
    addNew<UIButton>(label, key);
    return *this;
}

UIBuilder UIBuilder::addOkCancel() const
{
    return addStopButton(translate("OK"), cm_OK, key_Enter).addStopButton(translate("Cancel"), cm_Cancel, key_Escape);
}
