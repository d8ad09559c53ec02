/*
 * Fills the form fields of a .docx template held in memory and writes the result as a new package.
 * The constructor keeps the zip bytes in m_paquete and parses the main document into m_documento;
 * the field methods then change or read that tree alone. Each of them finds its field by name and
 * works on sibling runs, from the run that begins the field to the one that ends it. guarda
 * serialises the tree and has escribePaquete copy the other parts from the kept bytes, so a
 * template can be filled further and saved again under another path.
 */
#include "platform/PlantillaWord.h"

#include "db/BibliotecaDiferida.h"
#include "db/CarpetaAbierta.h"
#include "platform/ArchivoSeguro.h"
#include "platform/ErrorReporte.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cstring>
#include <pugixml.hpp>
#include <sstream>
#include <zip.h>

namespace {

// The zip library, loaded when the first template is read.
#define VELTA_FUNCIONES_LIBZIP(X)                                                                                      \
    X(zip_close)                                                                                                       \
    X(zip_discard)                                                                                                     \
    X(zip_error_fini)                                                                                                  \
    X(zip_error_init)                                                                                                  \
    X(zip_fclose)                                                                                                      \
    X(zip_file_add)                                                                                                    \
    X(zip_fopen)                                                                                                       \
    X(zip_fread)                                                                                                       \
    X(zip_get_name)                                                                                                    \
    X(zip_get_num_entries)                                                                                             \
    X(zip_open)                                                                                                        \
    X(zip_open_from_source)                                                                                            \
    X(zip_source_buffer)                                                                                               \
    X(zip_source_buffer_create)                                                                                        \
    X(zip_source_free)                                                                                                 \
    X(zip_source_zip)                                                                                                  \
    X(zip_stat)

// Calls to the zip library go through this table, as in libzip().zip_open(...), so a function
// newly needed has to be added to the list above first.
struct Libzip {
    VELTA_TABLA_DIFERIDA(VELTA_FUNCIONES_LIBZIP)
};

// The lambda turns the loader's message into an ErrorPlantilla, so that a library that cannot be
// used reaches callers as the same exception type as a template that cannot be read.
const Libzip &libzip()
{
    return BibliotecaDiferida::tabla<Libzip>(
        VELTA_SONAME_LIBZIP, [](const QString &falta) { return ErrorPlantilla(falta); });
}

const char *const ParteDocumento = "word/document.xml";

// The package as a read-only archive over the bytes in memory; null when they are not a zip file.
zip_t *abrePaquete(const QByteArray &datos)
{
    // The source is made without copying (the 0 tells libzip not to free the buffer), so datos has
    // to outlive the archive returned. Both callers pass m_paquete, which lives as long as the
    // object.
    zip_error_t error;
    libzip().zip_error_init(&error);
    zip_source_t *fuente = libzip().zip_source_buffer_create(datos.constData(), zip_uint64_t(datos.size()), 0, &error);
    libzip().zip_error_fini(&error);
    if (!fuente)
        return nullptr;
    libzip().zip_error_init(&error);
    zip_t *paquete = libzip().zip_open_from_source(fuente, ZIP_RDONLY, &error);
    libzip().zip_error_fini(&error);
    // An archive that opens takes over the source and frees it on closing; only when opening fails
    // does the source still belong to this function.
    if (!paquete)
        libzip().zip_source_free(fuente);
    return paquete;
}

// Reads a whole part into a string. encontrada turns true only when the number of bytes read
// equals the size the archive states, so a missing part and a short or failed read both come back
// as false, and the caller has to look at it before using the text.
std::string leeParte(zip_t *paquete, const char *nombre, bool &encontrada)
{
    encontrada = false;
    zip_stat_t info;
    if (libzip().zip_stat(paquete, nombre, 0, &info) != 0)
        return {};
    zip_file_t *f = libzip().zip_fopen(paquete, nombre, 0);
    if (!f)
        return {};
    std::string datos(size_t(info.size), '\0');
    const zip_int64_t leidos = libzip().zip_fread(f, datos.data(), info.size);
    libzip().zip_fclose(f);
    encontrada = leidos == zip_int64_t(info.size);
    return datos;
}

// A node without a w:fldChar child gives false, so the sibling walk can pass text runs, bookmarks
// and anything else through here without checking them first.
bool esCaracterDeCampo(const pugi::xml_node &run, const char *tipo)
{
    const pugi::xml_node c = run.child("w:fldChar");
    return c && std::strcmp(c.attribute("w:fldCharType").value(), tipo) == 0;
}

// The run that opens the form field of that name (its fldChar "begin" holds ffData/name), or none.
pugi::xml_node inicioDelCampo(const pugi::xml_document &doc, const QString &nombre)
{
    const std::string buscado = nombre.toStdString();
    // The w: prefix is matched literally, because pugixml does not resolve namespaces. When
    // several fields share the name, the first in document order is the one found.
    const std::string xpath = "//w:r[w:fldChar[@w:fldCharType='begin']/w:ffData/w:name[@w:val='" + buscado + "']]";
    // The name is ours (a template field), never a user's text; still refuse anything that would leave the
    // quoted literal.
    if (buscado.find('\'') != std::string::npos)
        return {};
    return doc.select_node(xpath.c_str()).node();
}

// Handles into the document tree, not copies: they stay usable only while their nodes remain in
// it.
struct Campo {
    pugi::xml_node inicio;
    pugi::xml_node separador;
    pugi::xml_node fin;
};

// The three runs of a named field: its start, the separator before its result and its end. Throws
// ErrorPlantilla naming the template (ruta) when the field is missing or incomplete.
Campo partesDelCampo(const pugi::xml_document &doc, const QString &ruta, const QString &nombre)
{
    const pugi::xml_node inicio = inicioDelCampo(doc, nombre);
    if (!inicio)
        throw ErrorPlantilla(
            QStringLiteral("La plantilla %1 no tiene el campo %2.").arg(QFileInfo(ruta).fileName(), nombre));
    pugi::xml_node separador;
    pugi::xml_node fin;
    // Only siblings of the opening run are looked at, so the field has to begin and end under the
    // same parent. The first "end" stops the walk, which keeps it from taking the separator or end
    // of a later field in the paragraph.
    for (pugi::xml_node n = inicio.next_sibling(); n; n = n.next_sibling()) {
        if (!separador && esCaracterDeCampo(n, "separate"))
            separador = n;
        else if (esCaracterDeCampo(n, "end")) {
            fin = n;
            break;
        }
    }
    if (!separador || !fin)
        throw ErrorPlantilla(
            QStringLiteral("El campo %1 de la plantilla %2 está incompleto.").arg(nombre, QFileInfo(ruta).fileName()));
    return {inicio, separador, fin};
}

} // namespace

// m_what is built from the member because the parameter has already been moved from; this relies
// on m_causa being declared before m_what. It is stored so that the pointer given by what() lives
// as long as the exception.
ErrorPlantilla::ErrorPlantilla(QString causa)
    : m_causa(std::move(causa))
    , m_what(m_causa.toStdString())
{
}

PlantillaWord::PlantillaWord(const QString &ruta)
    : m_ruta(ruta)
    , m_documento(std::make_unique<pugi::xml_document>())
{
    const QString nombre = QFileInfo(ruta).fileName();
    QFile archivo(ruta);
    // A template on disk may lie in a folder the clerks write in: only a regular file is read, opened without
    // waiting, so that a named pipe put in its place cannot keep the program waiting. The program's own templates
    // are its resources.
    if (!ruta.startsWith(QLatin1Char(':'))) {
        int fd = -1;
        const CarpetaAbierta::Clase clase = CarpetaAbierta::abreParaLeerEn(ruta, fd);
        if (clase != CarpetaAbierta::Clase::Archivo) {
            const QString rechazo = CarpetaAbierta::rechazo(ruta, clase);
            throw ErrorPlantilla(rechazo.isEmpty()
                    ? QStringLiteral("No es posible leer la plantilla %1.").arg(nombre)
                    : QStringLiteral("No es posible leer la plantilla %1: %2").arg(nombre, rechazo));
        }
        // The QFile takes over the descriptor and closes it, so nothing else here has to.
        archivo.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    } else if (!archivo.open(QIODevice::ReadOnly))
        throw ErrorPlantilla(QStringLiteral("No es posible leer la plantilla %1.").arg(nombre));
    // The bytes are kept after parsing because escribePaquete reopens them to copy the remaining
    // parts; the template file itself is not read again.
    m_paquete = archivo.readAll();
    zip_t *paquete = abrePaquete(m_paquete);
    if (!paquete)
        throw ErrorPlantilla(QStringLiteral("La plantilla %1 no es un documento .docx.").arg(nombre));
    bool encontrada = false;
    const std::string xml = leeParte(paquete, ParteDocumento, encontrada);
    // The archive can be closed before parsing, since xml holds its own copy of the part.
    libzip().zip_close(paquete);
    // Whitespace-only runs are field results ("     ") and must survive.
    if (!encontrada
        || !m_documento->load_buffer(xml.data(), xml.size(),
            pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata, pugi::encoding_utf8))
        throw ErrorPlantilla(QStringLiteral("La plantilla %1 no tiene un documento legible.").arg(nombre));
}

PlantillaWord::~PlantillaWord() = default;

// Tests only for the run that begins the field. A field without its separator or end gives true
// here and still makes the other field methods throw.
bool PlantillaWord::tieneCampo(const QString &nombre) const
{
    return bool(inicioDelCampo(*m_documento, nombre));
}

void PlantillaWord::llenaCampo(const QString &nombre, const QString &texto)
{
    const Campo c = partesDelCampo(*m_documento, m_ruta, nombre);
    const pugi::xml_node separador = c.separador;
    const pugi::xml_node fin = c.fin;

    // The result is the runs between "separate" and "end": the first keeps its formatting and takes the text,
    // the others go.
    pugi::xml_node parent = separador.parent();
    pugi::xml_node resultado;
    for (pugi::xml_node n = separador.next_sibling(); n && n != fin;) {
        // The next sibling is taken before the removal, since a removed node no longer leads
        // anywhere. Nodes that are not runs, such as bookmarks inside the result, are left in
        // place.
        const pugi::xml_node siguiente = n.next_sibling();
        if (std::strcmp(n.name(), "w:r") == 0) {
            if (!resultado)
                resultado = n;
            else
                parent.remove_child(n);
        }
        n = siguiente;
    }
    // A field with nothing between separator and end gets a new run, which carries no formatting
    // of its own.
    if (!resultado)
        resultado = parent.insert_child_before("w:r", fin);
    // Empties the run of its old text, breaks and tabs but keeps w:rPr, the run's formatting,
    // which therefore stays ahead of the text added below.
    for (pugi::xml_node n = resultado.first_child(); n;) {
        const pugi::xml_node siguiente = n.next_sibling();
        if (std::strcmp(n.name(), "w:rPr") != 0)
            resultado.remove_child(n);
        n = siguiente;
    }
    // "\r\n" comes first in the pattern so that the pair counts as one break: "a\r\nb" gives two
    // lines, not three. An empty text still gives one empty line, and so one empty w:t.
    static const QRegularExpression saltos(QStringLiteral("\r\n|\r|\n"));
    const QStringList lineas = texto.split(saltos);
    for (int i = 0; i < lineas.size(); ++i) {
        if (i > 0)
            resultado.append_child("w:br");
        pugi::xml_node t = resultado.append_child("w:t");
        // Without this attribute a word processor may drop spaces at the ends of the text.
        t.append_attribute("xml:space") = "preserve";
        t.text().set(lineas[i].toStdString().c_str());
    }
}

// Walks the same stretch that llenaCampo fills and joins what its runs hold, so a text written
// there with "\r\n" comes back with "\n". Only runs directly between separator and end are read.
QString PlantillaWord::leeCampo(const QString &nombre) const
{
    const Campo c = partesDelCampo(*m_documento, m_ruta, nombre);
    QString resultado;
    for (pugi::xml_node n = c.separador.next_sibling(); n && n != c.fin; n = n.next_sibling()) {
        if (std::strcmp(n.name(), "w:r") != 0)
            continue;
        for (const pugi::xml_node parte : n.children()) {
            if (std::strcmp(parte.name(), "w:t") == 0)
                resultado += QString::fromUtf8(parte.text().get());
            else if (std::strcmp(parte.name(), "w:br") == 0 || std::strcmp(parte.name(), "w:cr") == 0)
                resultado += QLatin1Char('\n');
            else if (std::strcmp(parte.name(), "w:tab") == 0)
                resultado += QLatin1Char('\t');
        }
    }
    return resultado;
}

void PlantillaWord::borraCampo(const QString &nombre)
{
    // All three runs are located before anything is removed, so an incomplete field throws and
    // leaves the document as it was.
    const Campo c = partesDelCampo(*m_documento, m_ruta, nombre);
    pugi::xml_node padre = c.inicio.parent();
    // The bookmark that names the field goes with it, as the word processor does.
    const pugi::xml_node marca = padre.find_child([&](const pugi::xml_node &n) {
        return std::strcmp(n.name(), "w:bookmarkStart") == 0
            && nombre == QString::fromUtf8(n.attribute("w:name").value());
    });
    if (marca) {
        // The two ends of a bookmark are paired by w:id, as only the start carries the name. The
        // id is copied because it is still needed by the search while the nodes are handled.
        const std::string id = marca.attribute("w:id").value();
        const pugi::xml_node finDeMarca = padre.find_child([&](const pugi::xml_node &n) {
            return std::strcmp(n.name(), "w:bookmarkEnd") == 0 && id == n.attribute("w:id").value();
        });
        if (finDeMarca)
            padre.remove_child(finDeMarca);
        padre.remove_child(marca);
    }
    // Taken only after the bookmark is gone: its end mark often follows the field directly, and a
    // handle to that removed node would never be met, so the loop would run on to the end of the
    // paragraph. When the field comes last this is null, and the loop stops by itself.
    const pugi::xml_node despues = c.fin.next_sibling();
    for (pugi::xml_node n = c.inicio; n && n != despues;) {
        const pugi::xml_node siguiente = n.next_sibling();
        padre.remove_child(n);
        n = siguiente;
    }
}

void PlantillaWord::guarda(const QString &destino) const
{
    const auto falla
        = [&] { return ErrorPlantilla(QStringLiteral("No es posible escribir el documento %1.").arg(destino)); };
    // An existing document is refused here, before the helper below, whose replacing would
    // otherwise overwrite it.
    if (QFileInfo::exists(destino))
        throw falla();
    std::ostringstream xml;
    // Raw format adds no indentation, which would put whitespace between the nodes. The template's
    // own XML declaration was parsed as a node and is written with the tree; the flag only keeps
    // pugixml from adding one where there was none.
    m_documento->save(xml, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    const std::string parte = xml.str();

    // The package is written beside the destination and moved there whole, with the rights of any new file.
    try {
        escribeReemplazando(destino, [&](const QString &temporal) { escribePaquete(temporal, parte, falla); });
    } catch (const ErrorReporte &) {
        // Callers of guarda handle ErrorPlantilla, so the helper's error is exchanged for it. An
        // ErrorPlantilla thrown inside escribePaquete is not caught here and passes through
        // unchanged.
        throw falla();
    }
}

void PlantillaWord::escribePaquete(
    const QString &ruta, const std::string &parte, const std::function<ErrorPlantilla()> &falla) const
{
    zip_t *origen = abrePaquete(m_paquete);
    if (!origen)
        throw falla();
    int codigo = 0;
    zip_t *salida = libzip().zip_open(QFile::encodeName(ruta).constData(), ZIP_CREATE | ZIP_TRUNCATE, &codigo);
    if (!salida) {
        libzip().zip_close(origen);
        throw falla();
    }
    // Every part in its order ([Content_Types].xml stays first), the main document replaced.
    bool bien = true;
    const zip_int64_t partes = libzip().zip_get_num_entries(origen, 0);
    for (zip_int64_t i = 0; i < partes && bien; ++i) {
        const char *nombre = libzip().zip_get_name(origen, zip_uint64_t(i), 0);
        // Both kinds of source are read only when salida is closed, so parte and origen have to
        // stay alive until then. The arguments 0 and -1 of zip_source_zip take the entry from its
        // first byte to its last.
        zip_source_t *fuente = nombre && std::strcmp(nombre, ParteDocumento) == 0
            ? libzip().zip_source_buffer(salida, parte.data(), parte.size(), 0)
            : libzip().zip_source_zip(salida, origen, zip_uint64_t(i), 0, 0, -1);
        if (!nombre || !fuente) {
            bien = false;
            break;
        }
        // Once added, the source belongs to salida; after a failed add it is still ours to free.
        if (libzip().zip_file_add(salida, nombre, fuente, ZIP_FL_ENC_UTF_8) < 0) {
            libzip().zip_source_free(fuente);
            bien = false;
        }
    }
    if (!bien) {
        // Discarding drops the pending entries without writing them, which closing would do.
        libzip().zip_discard(salida);
        libzip().zip_close(origen);
        throw falla();
    }
    // This is where the package is actually written, so a full disk shows up here and not in the
    // loop. A failed close leaves the archive open, and it has to be discarded to free it.
    const bool cerrado = libzip().zip_close(salida) == 0;
    if (!cerrado)
        libzip().zip_discard(salida);
    // Closed after salida, whose copied entries are read from it during the close above.
    libzip().zip_close(origen);
    if (!cerrado)
        throw falla();
}

QString RutaNuevoDocumento(const QString &carpeta, const QString &base)
{
    const QDir dir(carpeta);
    // Dots part the hours, minutes and seconds because Windows does not allow a colon in a file
    // name.
    const QString sello = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh.mm.ss"));
    QString ruta = dir.filePath(base + QLatin1Char(' ') + sello + QStringLiteral(".docx"));
    // A second document within the same second gets " (2)", the next " (3)". The number is put
    // into the suffix alone, so a percent sign in base is left as it is. The name is not reserved:
    // guarda checks again when it writes.
    for (int n = 2; QFileInfo::exists(ruta); ++n)
        ruta = dir.filePath(base + QLatin1Char(' ') + sello + QStringLiteral(" (%1).docx").arg(n));
    return ruta;
}
