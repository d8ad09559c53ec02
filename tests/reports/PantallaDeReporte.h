#pragma once

#include "app/Botones.h"
#include "controls/CmbClaveDescrip.h"
#include "platform/Reporte.h"
#include "support/AsuntosDePrueba.h"
#include "support/SesionDePrueba.h"

#include <QComboBox>
#include <QDateTime>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

// What one report run handed to the preview.
struct Corrida {
    QString reporte;
    QVariantList parametros;
    QStringList folios; // "folio/year" of each row, in order
    QStringList columnas;
};

// A session on either backend whose previews are recorded instead of shown. The matters of the cases are
// written by each suite.
class PantallaDeReporte : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override
    {
        if (!BaseDePrueba::disponible(GetParam()))
            GTEST_SKIP() << "VELTA_TEST_PG not set";
        m_s = std::make_unique<SesionDePrueba>(GetParam());
        m_s->sesion().vistaPreviaDeReportes = [this](Reportes::Reporte &r, QWidget *) {
            Corrida c{r.diseno().nombre, r.parametros(), {}, {}};
            for (const QSqlRecord &f : r.filas())
                c.folios << f.value(QStringLiteral("Folio")).toString() + QLatin1Char('/')
                        + f.value(QStringLiteral("Anio")).toString();
            for (const Reportes::Columna &col : r.diseno().columnas)
                c.columnas << col.campo;
            m_corridas.push_back(c);
        };
    }

    Sesion &s() { return m_s->sesion(); }
    ScriptedPrompts &p() { return m_s->prompts(); }
    Conexion &c() { return m_s->c(); }

    // Presses the screen's print button, answering the destination question when given.
    void imprime(QWidget *forma, std::optional<Prompts::Respuesta> destino = Prompts::Respuesta::No)
    {
        if (destino)
            p().responde(*destino);
        QTest::mouseClick(
            forma->findChild<Botones::CmdImprimir *>(QStringLiteral("CmdImprimir"))->boton(), Qt::LeftButton);
    }

    // The last run, failing the test when there was none.
    Corrida ultima()
    {
        if (m_corridas.empty()) {
            ADD_FAILURE() << "no report was previewed; shown: " << p().textos().join(QLatin1Char('|')).toStdString();
            return {};
        }
        return m_corridas.back();
    }

    // Picks from the open list of a key/description combo the item whose text begins with the given one, as a
    // user would.
    static void elige(CmbClaveDescrip *combo, const QString &inicio)
    {
        auto *interno = combo->findChild<QComboBox *>(QStringLiteral("CmbClaveDescrip"));
        for (int i = 0; i < interno->count(); ++i)
            if (interno->itemText(i).startsWith(inicio)) {
                eligeDeLaLista(interno, i);
                return;
            }
        ADD_FAILURE() << "no item " << inicio.toStdString();
    }

    static QDateTime a(int anio, int mes, int dia, int h = 0, int m = 0, int seg = 0)
    {
        return QDateTime(QDate(anio, mes, dia), QTime(h, m, seg));
    }

    std::unique_ptr<SesionDePrueba> m_s;
    std::vector<Corrida> m_corridas;
};
