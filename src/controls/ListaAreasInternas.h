#pragma once

#include "db/procedures/Controles.h"

#include <QList>
#include <QStringList>

class QListWidget;

// The list of an area's internal areas with a check box per entry, each entry's key kept as its data
// (ClaveAreaInterna), as the routing, agreement change and delegation screens show it.
namespace ListaAreasInternas {

inline constexpr int ClaveAreaInterna = Qt::UserRole;

// Replaces the entries with one per internal area, in the order given, ticking those whose key is among
// `responsables` (keys not in the list are ignored); the user may change the ticks only when `editable`.
// Leaves no current entry.
void Llena(QListWidget *lista, const QList<AreaInterna> &areas, const QStringList &responsables, bool editable);
// The keys of the ticked entries, in list order.
QStringList Marcadas(const QListWidget *lista);

} // namespace ListaAreasInternas
