/*
 * Sets up a ParDeCombos with matter categories in the parent combo and their types in the child,
 * and reads each key back from the right end of the text shown.
 */
#include "controls/CmbCatTipoAsunto.h"

#include "controls/CmbClaveDescrip.h"
#include "db/procedures/Controles.h"

namespace {
// The widths must equal the length of the keys that end the texts: the last 2 characters of "Ver
// resumen del asunto - 07" give "07".
constexpr int AnchoCategoria = 2;
constexpr int AnchoTipo = 2;
} // namespace

CmbCatTipoAsunto::CmbCatTipoAsunto(Sesion &sesion, QWidget *parent)
    : ParDeCombos(sesion,
        {QStringLiteral("CmbCategoriaAsuntos"), QStringLiteral("Tipo de Asunto:"), AnchoCategoria,
            QStringLiteral("Asuntos y/o peticiones diversas - 06"), QStringLiteral("CmbTipoAsuntos"),
            QStringLiteral("Contexto Asunto:"), AnchoTipo, QStringLiteral("Ver resumen del asunto - 07"),
            ConsultaControles::TiposDeUnaCategoria, QStringLiteral("tipos de asunto")},
        parent)
{
}

void CmbCatTipoAsunto::LlenaCmbCatTipoAsuntos(const QString &sql, const QVariantList &valores)
{
    // Replaces the categories and leaves none selected, without raising the combo's Click.
    padre()->LLenaCmbDescripClave(sql, valores);
}

QString CmbCatTipoAsunto::ClaveCatAsunto() const
{
    return padre()->ClaveDerecha(AnchoCategoria);
}

QString CmbCatTipoAsunto::ClaveTipoAsunto() const
{
    return hijo()->ClaveDerecha(AnchoTipo);
}
