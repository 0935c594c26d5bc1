/*
 * Chains two connections: a change of the current index makes attach move the object connection to
 * the new current object, then call onObjectChanged itself, since a switch counts as a change
 * although the new object has raised no signal.
 */
#include "game/univ/object-type-observer.h"

#include "game/univ/object-type.h"
#include "game/univ/object.h"

GObjectTypeObserver::GObjectTypeObserver(GObjectType& observed_type) : observed_type(observed_type)
{
    conn_type_change = observed_type.sig_current_change.add(this, &GObjectTypeObserver::attach);
    attach();
}

GObjectTypeObserver::~GObjectTypeObserver()
{
    conn_object_change = nullptr;
    conn_type_change = nullptr;
}

GObject* GObjectTypeObserver::getCurrentObject() const
{
    return observed_type.getCurrentObject();
}

void GObjectTypeObserver::attach()
{
    if (GObject* object = getCurrentObject()) {
        conn_object_change = object->sig_change.add(this, &GObjectTypeObserver::onObjectChanged);
    } else {
        conn_object_change = nullptr;
    }
    onObjectChanged();
}
