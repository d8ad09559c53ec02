/*
 * Fills the Word template of one of six letters with the data of a routed matter. A table ties
 * each letter to its template, and Definicion looks a letter up there. LlenaCarta first writes the
 * fields particular to the letter, then spreads the summary over six fields through PiezaDeCarta,
 * and last removes the summary fields left empty and the spare ones. The field names are reused
 * with different contents from letter to letter, so disposicion picks the summary's fields to suit
 * the letter.
 */
#include "legacy/CartasSeguimiento.h"

#include "app/DocumentoWord.h"
#include "platform/PlantillaWord.h"

#include <QStringList>
#include <array>

namespace {

// Definicion finds entries by their first member, not by position, but the first entry is also its
// fallback. A new letter needs a larger count here, its own case in LlenaCarta and its choice in
// disposicion.
const std::array<DefinicionCarta, 6> Cartas = {{
    {CartaSeguimiento::AsuntosDelSecretario, "CmdPlantilla1", "Asuntos del C. Secretario",
        "PlantillaAcuerdo2SPOK.docx"},
    {CartaSeguimiento::TurnoConCaracter, "CmdPlantilla2", "Turno con Caracter del Asunto", "PlantillaOficio01.docx"},
    {CartaSeguimiento::TurnoConInstruccion, "CmdPlantilla3", "Turno con Instrucción y Caracter del Asunto",
        "PlantillaOficio01V02.docx"},
    {CartaSeguimiento::AcuseDeRecibo, "CmdPlantilla4", "Acuse de Recibo al Suscriptor (Inmediato)",
        "PlantillaAcuseRecibo.docx"},
    {CartaSeguimiento::Acuerdo, "CmdPlantilla5", "Acuerdo", "PlantillaAcuerdo2.docx"},
    {CartaSeguimiento::Interesado, "CmdPlantillaInteresado", "Interesado", "PlantillaInteresadoSuscriptor.docx"},
}};

// Where a letter writes the six pieces of the summary, and the spare fields it always removes. The cards
// (for the Secretary, of the agreement, of the person concerned) use the first set, the letters the second.
struct Disposicion {
    // In reading order: piece i of the summary goes to the name at index i - 1, so LlenaCarta
    // needs six names here.
    QStringList resumen;
    QStringList sobrantes;
};

// Neither set may overlap the fields LlenaCarta writes for the same letter, because the summary is
// written and the spares are removed afterwards. Text16, for instance, holds the person concerned
// on the cards but the first piece of the summary on the letters. Both sets are static, so the
// returned reference stays valid.
const Disposicion &disposicion(CartaSeguimiento carta)
{
    static const Disposicion Ficha{{QStringLiteral("Text10"), QStringLiteral("Text21"), QStringLiteral("Text22"),
                                       QStringLiteral("Text23"), QStringLiteral("Text24"), QStringLiteral("Text25")},
        {QStringLiteral("Text26"), QStringLiteral("Text27"), QStringLiteral("Text28"), QStringLiteral("Text29"),
            QStringLiteral("Text30")}};
    static const Disposicion Oficio{{QStringLiteral("Text16"), QStringLiteral("Text17"), QStringLiteral("Text18"),
                                        QStringLiteral("Text19"), QStringLiteral("Text20"), QStringLiteral("Text21")},
        {QStringLiteral("Text22"), QStringLiteral("Text23"), QStringLiteral("Text24"), QStringLiteral("Text25"),
            QStringLiteral("Text26")}};
    switch (carta) {
    case CartaSeguimiento::AsuntosDelSecretario:
    case CartaSeguimiento::Acuerdo:
    case CartaSeguimiento::Interesado:
        return Ficha;
    case CartaSeguimiento::TurnoConCaracter:
    case CartaSeguimiento::TurnoConInstruccion:
    case CartaSeguimiento::AcuseDeRecibo:
        break;
    }
    return Oficio;
}

// The first character as it stands, the rest in lower case: how the letters write a place's name.
QString doblado(const QString &nombre)
{
    return nombre.left(1) + nombre.mid(1).toLower();
}

// doblado also lowers capitals inside a name, so two places get theirs back: "MEXICO, D.F."
// becomes "Mexico, d.f." and leaves here as "México, D.F.". Other names stay as doblado gives
// them.
QString ciudad(const DatosCarta &d)
{
    const QString c = doblado(d.LocalidadSuscriptor);
    if (c == QLatin1String("Mexico, d.f."))
        return QStringLiteral("México, D.F.");
    if (c == QLatin1String("Duvalle-orte"))
        return QStringLiteral("Duvalle-Orte");
    return c;
}

// True when the municipality's name, in the same case, appears within the locality's; the letters
// then don't name it a second time. An empty municipality counts as included.
bool localidadIncluyeMunicipio(const DatosCarta &d)
{
    return d.LocalidadSuscriptor.contains(d.MunicipioSuscriptor, Qt::CaseSensitive);
}

// Gender of the document, not of a person: exactly "el" gives "signado" or "recibido", anything
// else the feminine.
bool esMasculino(const DatosCarta &d)
{
    return d.GeneroDocto == QLatin1String("el");
}

// A capital H anywhere in the value selects the masculine wording; any other value, an empty one
// too, gives the feminine.
bool esHombre(const DatosCarta &d)
{
    return d.GeneroSuscriptor.contains(QLatin1Char('H'), Qt::CaseSensitive);
}

} // namespace

// Returns a reference into the static table, so callers may keep it. A value without an entry gets
// the first letter's definition.
const DefinicionCarta &Definicion(CartaSeguimiento carta)
{
    for (const DefinicionCarta &d : Cartas)
        if (d.carta == carta)
            return d;
    return Cartas.front();
}

QString NombreMes(int mes)
{
    return NombreDelMes(mes).toLower();
}

// Pieces are counted from 1, each cut from 250 characters of the text before line breaks become
// blanks, so a piece can come out shorter than its cut.
QString PiezaDeCarta(const QString &texto, int i)
{
    QString pieza = PiezaDeTexto(texto, i);
    // Pairs go first; replacing the lone line feeds before them would leave stray carriage
    // returns.
    pieza.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    pieza.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // A pair cut apart by the 250-character boundary: its carriage return, last in this piece, is a blank too.
    const qsizetype siguiente = qsizetype(250) * i;
    // Looks in the whole text, since the piece may have shrunk; the size test keeps the last piece
    // from reading past the end. With i = 1 the character checked is at index 250, the first of
    // piece 2, where that line feed becomes a blank of its own.
    if (pieza.endsWith(QLatin1Char('\r')) && siguiente < texto.size() && texto[siguiente] == QLatin1Char('\n'))
        pieza.back() = QLatin1Char(' ');
    return pieza;
}

void LlenaCarta(PlantillaWord &documento, CartaSeguimiento carta, const DatosCarta &d, const QDate &hoy)
{
    const auto pon
        = [&](const char *campo, const QString &valor) { documento.llenaCampo(QString::fromLatin1(campo), valor); };
    const QString folio = d.Folio + QLatin1Char('/') + d.Anio + QLatin1Char('/') + d.Iniciales;
    // Only for the letters: the cards use Text2 for the matter's reference.
    const auto fechaDeHoy = [&] {
        pon("Text2", QString::number(hoy.day()));
        pon("Text3", NombreMes(hoy.month()));
        pon("Text4", QString::number(hoy.year()));
    };
    const auto suscriptorEInteresado = [&] {
        pon("Text11", d.NombreSuscriptor);
        pon("Text12", d.CargoSuscriptor);
        pon("Text13", d.DependenciaSuscriptor);
        pon("Text14", d.MunicipioSuscriptor);
        pon("Text15", d.LocalidadSuscriptor);
        pon("Text16", d.NombreInteresado);
        pon("Text17", d.MunicipioInteresado);
        pon("Text18", d.LocalidadInteresado);
    };
    const auto funcionario = [&] {
        pon("Text31", d.NombreFuncionario);
        pon("Text32", d.DescripCargo);
        pon("Text33", d.NombreDependencia);
    };
    const auto domicilio = [&] {
        pon("TxtDomicilio", d.Domicilio);
        pon("TxtTel", d.Telefono);
    };

    switch (carta) {
    case CartaSeguimiento::AsuntosDelSecretario:
        pon("Text1", folio);
        pon("Text2", d.ReferenciaAsunto);
        pon("TextInd", d.CveInstruccionAsunto);
        pon("Text11", d.NombreSuscriptor);
        pon("Text12", d.CargoSuscriptor);
        pon("Text13", d.DependenciaSuscriptor);
        pon("Text16", d.NombreInteresado);
        break;
    case CartaSeguimiento::TurnoConCaracter:
    case CartaSeguimiento::TurnoConInstruccion: {
        const bool instruccion = carta == CartaSeguimiento::TurnoConInstruccion;
        pon("Text1", folio);
        fechaDeHoy();
        pon("Text5", d.NombreFuncionario);
        pon("Text6", d.DescripCargo);
        pon("Text7", d.NombreDependencia);
        if (instruccion)
            pon("Text36", d.InstruccionAsunto.toLower());
        pon("Text8", d.GeneroDocto);
        pon("Text9", d.TipoDocto.toLower());
        pon("Text27", SinBlancosEnLosExtremos(d.PrioridadAsunto).toLower());
        pon("Text12", d.NombreSuscriptor);
        pon("Texto28", d.NombreTitularEnt);
        pon("Texto29", d.NombreSecretarioTit);
        pon("Text10", esMasculino(d) ? QStringLiteral("signado") : QStringLiteral("signada"));
        pon("Text11", esHombre(d) ? QStringLiteral("el") : QStringLiteral("la"));
        const QString originario = esHombre(d) ? QStringLiteral("originario") : QStringLiteral("originaria");
        const QString municipio
            = QStringLiteral("municipio de ") + doblado(d.MunicipioSuscriptor) + QStringLiteral(", ");
        // Without the instruction, the origin always takes three fields, and Text15 gets a single
        // blank when the locality already names the municipality.
        if (!instruccion) {
            pon("Text13", originario);
            pon("Text14", ciudad(d));
            pon("Text15", localidadIncluyeMunicipio(d) ? QStringLiteral(" ") : QLatin1Char(' ') + municipio);
        } else if (d.CargoSuscriptor != QLatin1String(" ")) {
            pon("Text14", d.CargoSuscriptor + QStringLiteral(", ") + d.DependenciaSuscriptor);
            documento.borraCampo(QStringLiteral("Text15"));
        } else {
            pon("Text14", originario + QStringLiteral(" de ") + ciudad(d));
            if (localidadIncluyeMunicipio(d))
                documento.borraCampo(QStringLiteral("Text15"));
            else
                pon("Text15", municipio);
        }
        break;
    }
    case CartaSeguimiento::AcuseDeRecibo: {
        pon("Text1", folio);
        fechaDeHoy();
        pon("Text5", d.NombreSuscriptor);
        pon("Text28", d.CargoSuscriptor);
        pon("Text29", d.DependenciaSuscriptor);
        pon("Text9", d.TipoDocto.toLower());
        pon("Text12", d.NombreFuncionario);
        pon("Text13", d.DescripCargo);
        pon("Text14", d.NombreDependencia);
        pon("Text15", d.Domicilio);
        pon("Text27", d.Telefono);
        pon("Text30", d.NombreTitularEnt);
        pon("Text31", d.NombreSecretarioTit);
        pon("Text10", esMasculino(d) ? QStringLiteral("recibido") : QStringLiteral("recibida"));
        // An invalid reception date leaves the field empty instead of printing a meaningless date.
        const QDate r = d.DiaDeRecepcion;
        pon("Text11",
            r.isValid() ? QStringLiteral("%1 de %2 de %3").arg(r.day()).arg(NombreMes(r.month())).arg(r.year())
                        : QString());
        break;
    }
    case CartaSeguimiento::Acuerdo:
        pon("Text1", folio);
        pon("Text2", d.ReferenciaAsunto);
        pon("Text3", d.FechaEmision);
        pon("Text4", d.FechaRecepcion);
        pon("Text5",
            d.FechaEnvioALaUAS.isValid() ? d.FechaEnvioALaUAS.date().toString(QStringLiteral("dd/MM/yyyy"))
                                         : QString());
        pon("Text6", d.CategoriaAsunto);
        pon("Text7", d.TipoAsunto);
        pon("Text8", d.TipoDocto);
        pon("Text9", d.OrigenDocto);
        suscriptorEInteresado();
        funcionario();
        pon("Text34", d.PrioridadAsunto);
        pon("Text35", d.InstruccionAsunto);
        pon("Text36", d.FechaDeAcuerdo);
        domicilio();
        break;
    case CartaSeguimiento::Interesado:
        pon("Text1", folio);
        pon("Text2", d.ReferenciaAsunto);
        suscriptorEInteresado();
        funcionario();
        domicilio();
        break;
    }

    // The summary in its six pieces; the agreement card also takes the indication's first two.
    const Disposicion &disp = disposicion(carta);
    // Six pieces cover 1,500 characters of the summary, and two cover 500 of the indication.
    for (int i = 1; i <= 6; ++i) {
        if (carta == CartaSeguimiento::Acuerdo && i <= 2)
            pon(i == 1 ? "Text37" : "Text38", PiezaDeCarta(d.Indicacion, i));
        documento.llenaCampo(disp.resumen[i - 1], PiezaDeCarta(d.ResumenAsunto, i));
    }
    // Starts at index 1, so the first summary field stays even when empty. It reads the document
    // back, so it must follow the filling: a 600-character summary takes three fields (250, 250
    // and 100).
    for (int i = 1; i < disp.resumen.size(); ++i)
        if (documento.leeCampo(disp.resumen[i]).isEmpty())
            documento.borraCampo(disp.resumen[i]);
    for (const QString &campo : disp.sobrantes)
        documento.borraCampo(campo);
}
