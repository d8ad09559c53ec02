#pragma once

#include "app/Botones.h"
#include "controls/DatosCapturaInicial.h"
#include "db/Fechas.h"
#include "followup/FrmSeguimientoAsunto.h"
#include "support/AsuntosDePrueba.h"
#include "support/SesionDePrueba.h"

#include <QApplication>
#include <QPushButton>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

// The follow-up screen over a fresh database of either backend, user "prueba" of area "001" (head office),
// mode "Seguimiento", its controls found by their names.
class PantallaDeSeguimiento : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override
    {
        if (!BaseDePrueba::disponible(GetParam()))
            GTEST_SKIP() << "VELTA_TEST_PG is not set";
        t = std::make_unique<SesionDePrueba>(GetParam());
    }

    Sesion &sesion() { return t->sesion(); }
    // A table's "Consulta" or "Seguimiento".
    static ModoSeguimiento modoDe(const char *texto)
    {
        return QLatin1String(texto) == QLatin1String("Consulta") ? ModoSeguimiento::Consulta
                                                                 : ModoSeguimiento::Seguimiento;
    }
    Conexion &c() { return t->c(); }
    ScriptedPrompts &prompts() { return t->prompts(); }

    // A matter of area "001" routed to area "001" with its follow-up as the capture leaves it (empty texts, no
    // dates) and the columns given; `internas` are its responsible internal areas.
    void turnado(const QString &folio, const QVariantMap &columnas = {}, const QStringList &internas = {},
        const QString &anio = QStringLiteral("2026"))
    {
        const QDateTime nula = Fechas::FechaNula();
        QVariantMap v{{QStringLiteral("Antecedentes"), QString()},
            {QStringLiteral("AsuntoAceptado"), QStringLiteral("  ")},
            {QStringLiteral("ComenAceptaRechazaTurno"), QString()}, {QStringLiteral("ReferDoctoRespuesta"), QString()},
            {QStringLiteral("ResumenRespuesta"), QString()}, {QStringLiteral("TipoDeRespuesta"), QString()},
            {QStringLiteral("ComenActEdoAsunto"), QString()}, {QStringLiteral("FechaAceptaRechazaTurno"), nula},
            {QStringLiteral("FechaRespuesta"), nula}, {QStringLiteral("FechaActEdoAsunto"), nula},
            {QStringLiteral("MensajeSegui"), QStringLiteral("MSG ") + folio},
            {QStringLiteral("TipoOperacion"), QStringLiteral("AT")}};
        for (auto i = columnas.cbegin(); i != columnas.cend(); ++i)
            v.insert(i.key(), i.value());
        insertaAsuntoTurnado(c(), folio, anio, QStringLiteral("001"), internas, v);
    }

    void abre(std::optional<AsuntoEntregado> entregado = std::nullopt)
    {
        forma = std::make_unique<FrmSeguimientoAsunto>(sesion(), nullptr, modo, entregado);
        forma->show();
        QApplication::setActiveWindow(forma.get());
    }

    template <typename T> T *hijo(const char *nombre)
    {
        T *w = forma->findChild<T *>(QLatin1String(nombre));
        EXPECT_NE(w, nullptr) << nombre;
        return w;
    }
    ::DatosCapturaInicial *panel() { return hijo<::DatosCapturaInicial>("DatosCapturaInicial"); }
    QTabWidget *pestanias() { return hijo<QTabWidget>("SSTSeguimiento"); }
    bool pestaniaVisible(int i) { return pestanias()->isTabVisible(i); }

    // Looks the matter up as the user does: area, folio and year in the panel, then "...".
    void carga(const QString &folio, const QString &anio = QStringLiteral("2026"))
    {
        auto *cambiar = hijo<Botones::CmdCambiaRegistro>("CmdCambiarRegistro");
        if (cambiar->Enabled())
            QTest::mouseClick(cambiar->boton(), Qt::LeftButton);
        consultaEnPanel(panel(), QStringLiteral("001"), folio, anio);
    }

    // Clicks the button (an option too), failing the test when the user could not.
    void clic(const char *nombre) { pulsa(hijo<QAbstractButton>(nombre)); }

    QSqlRecord fila(const QString &folio, const QString &anio = QStringLiteral("2026"))
    {
        const auto r = c().primerRegistro(
            QStringLiteral("SELECT * FROM DetalleDelAsunto WHERE Folio = ? AND Anio = ? AND CveAreaEnt = '001'"),
            {folio, anio});
        EXPECT_TRUE(r.has_value()) << folio.toStdString();
        return r.value_or(QSqlRecord());
    }

    std::unique_ptr<SesionDePrueba> t;
    ModoSeguimiento modo = ModoSeguimiento::Seguimiento; // the mode the next abre() hands the screen
    std::unique_ptr<FrmSeguimientoAsunto> forma;
};
