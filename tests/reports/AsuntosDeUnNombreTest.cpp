#include "platform/Reporte.h"
#include "platform/reportes/Catalogo.h"
#include "support/AsuntosDePrueba.h"
#include "support/BaseDePrueba.h"

#include <QSqlQuery>

namespace {

// Names as the office stores them: with blanks of their own at either end or inside, empty, missing, accented.
const char *const Nombres[] = {"ANA RUIZ", "ANA RUIZ ", "ANA RUIZ  ", "ANA RUIZ   ", " ANA RUIZ", "ANA  RUIZ", "", " ",
    "  ", "JOSÉ PÉREZ", "jose perez", "50% _AL\\"};

class AsuntosDeUnNombre : public PorMotorConDatos {
protected:
    void SetUp() override
    {
        PorMotorConDatos::SetUp();
        if (!listo())
            return;
        int folio = 0;
        // Each name once as the interested party and once as the subscriber, and one matter with neither.
        for (const char *nombre : Nombres) {
            for (const char *columna : {"NombreInteresado", "NombreSuscriptor"})
                insertaAsunto(c(), QStringLiteral("%1").arg(++folio, 5, 10, QLatin1Char('0')), QStringLiteral("2026"),
                    QStringLiteral("001"), {{QString::fromLatin1(columna), QString::fromUtf8(nombre)}});
        }
        insertaAsunto(c(), QStringLiteral("00099"), QStringLiteral("2026"), QStringLiteral("001"),
            {{QStringLiteral("NombreInteresado"), QVariant(QMetaType::fromType<QString>())},
                {QStringLiteral("NombreSuscriptor"), QVariant(QMetaType::fromType<QString>())}});
    }

    QStringList folios(const Reportes::Filas &filas)
    {
        QStringList r;
        for (const QSqlRecord &f : filas)
            r << f.value(QStringLiteral("Folio")).toString();
        return r;
    }
};

// Guards the lists of one person's matters, which find the name through its index, against listing other rows
// than the comparison of the name followed by two blanks always listed: the parameter as the lists show names
// (two blanks after), with fewer or more blanks, with the blanks a name is stored with, empty, and with LIKE's
// and escape characters.
TEST_P(AsuntosDeUnNombre, MismasFilasQueLaComparacionConBlancos)
{
    QStringList parametros;
    for (const char *nombre : Nombres) {
        const QString n = QString::fromUtf8(nombre);
        parametros << n + QStringLiteral("  ") << n + QLatin1Char(' ') << n << n + QStringLiteral("   ");
    }
    parametros << QStringLiteral("ANA%  ") << QStringLiteral("ana ruiz  ");

    struct Lista {
        Reportes::Diseno diseno;
        const char *columna;
    };
    const Lista listas[] = {{Reportes::TKMRAsuntosPorInteresado(), "NombreInteresado"},
        {Reportes::TKMRAsuntosPorSuscriptor(), "NombreSuscriptor"}};
    int conFilas = 0;
    for (const Lista &l : listas) {
        for (const QString &p : parametros) {
            SCOPED_TRACE(QStringLiteral("%1 [%2]").arg(l.diseno.nombre, p).toStdString());
            QStringList antes;
            for (QSqlQuery q = c().consulta(QStringLiteral("SELECT Folio FROM DetalleDelAsunto WHERE %1 || '  ' = ?"
                                                           " ORDER BY Anio, Folio, CveAreaEnt")
                                                .arg(QLatin1String(l.columna)),
                     {p});
                 q.next();)
                antes << q.value(0).toString();
            Reportes::Reporte r(l.diseno, QStringLiteral("ENTIDAD"), {p});
            r.carga(c());
            EXPECT_EQ(folios(r.filas()), antes);
            conFilas += antes.isEmpty() ? 0 : 1;
        }
    }
    // Each stored name is found at least by the parameter with its two blanks: the comparison is not vacuous.
    EXPECT_GE(conFilas, 2 * int(std::size(Nombres)));
}

VELTA_EN_AMBOS_MOTORES(AsuntosDeUnNombre);

} // namespace
