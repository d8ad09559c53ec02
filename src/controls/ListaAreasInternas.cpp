/*
 * Fills a list widget with checkable internal areas and reads back the keys of the ticked ones;
 * the key stored in each item links the two functions.
 */
#include "controls/ListaAreasInternas.h"

#include <QListWidget>

namespace ListaAreasInternas {

void Llena(QListWidget *lista, const QList<AreaInterna> &areas, const QStringList &responsables, bool editable)
{
    lista->clear();
    for (const AreaInterna &a : areas) {
        auto *item = new QListWidgetItem(a.Nombre, lista);
        item->setData(ClaveAreaInterna, a.CveAreaInt);
        item->setFlags(
            editable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable : Qt::ItemIsEnabled);
        // A state is set on unticked items too, since an item without one shows no check box.
        item->setCheckState(responsables.contains(a.CveAreaInt) ? Qt::Checked : Qt::Unchecked);
    }
    lista->setCurrentRow(-1);
}

QStringList Marcadas(const QListWidget *lista)
{
    QStringList claves;
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->checkState() == Qt::Checked)
            claves << lista->item(i)->data(ClaveAreaInterna).toString();
    return claves;
}

} // namespace ListaAreasInternas
