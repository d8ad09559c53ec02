/*
 * Creates, sets and reads a drop-down list whose "nothing chosen" state is index -1.
 */
#include "controls/TiposDeRespuesta.h"

#include "db/Dominios.h"
#include "platform/Controles.h"

#include <QComboBox>

namespace TiposDeRespuesta {

QComboBox *crea(const char *nombre, QWidget *padre)
{
    auto *lista = creaControl<QComboBox>(nombre, padre);
    lista->addItems(TipoDeRespuesta::Todos);
    // Adding items to an empty list selects the first one.
    lista->setCurrentIndex(-1);
    return lista;
}

void selecciona(QComboBox *lista, const QString &valor)
{
    // findText gives -1 for no match, which clears the selection.
    lista->setCurrentIndex(lista->findText(valor, Qt::MatchExactly));
}

QString elegido(const QComboBox *lista)
{
    return lista->currentIndex() < 0 ? QString() : lista->currentText();
}

} // namespace TiposDeRespuesta
