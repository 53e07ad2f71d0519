/*
 * Builds small PE images in memory for the tests that read resources. Image passes a list of
 * resources through ResourceSection, which lays out the resource tree, and then through
 * ImageAround, which wraps that section in the DOS, COFF and optional headers and one section
 * header. CrowdedImage lays its directory out by hand and then goes through ImageAround too. Most
 * fields are written through Put16 and Put32, which grow the array with zeros, so each step may
 * write at any offset in any order. Offsets inside the section count from its start, while data
 * entries hold RVAs based at SectionRva.
 */
#pragma once

// Small PE images built in memory, for the tests of everything that reads resources.

#include "platform/PeResources.h"

#include <QByteArray>
#include <QList>
#include <QtEndian>

#include <algorithm>
#include <utility>

namespace peimage {

using platform::ResourceId;

// One resource. Resources that share a type and a name become language entries of one name, kept
// in the order they are given.
struct Resource {
    ResourceId Type;
    ResourceId Name;
    QByteArray Data;
    quint16 Language = 0x409;
};

// Writes value little-endian at byte offset `at`. It first pads the array with zeros up to the
// field's end, so a field past the end extends the array.
inline void Put16(QByteArray& bytes, qsizetype at, quint16 value) {
    if (bytes.size() < at + 2) bytes.resize(at + 2, '\0');
    qToLittleEndian(value, bytes.data() + at);
}
inline void Put32(QByteArray& bytes, qsizetype at, quint32 value) {
    if (bytes.size() < at + 4) bytes.resize(at + 4, '\0');
    qToLittleEndian(value, bytes.data() + at);
}

// Layout shared by every image: the resource section is mapped at RVA 0x1000 and stored at file
// offset 0x200. The PE signature sits at 0x40, the COFF header follows its 4 bytes, and the
// optional header follows the 20-byte COFF header.
inline constexpr quint32 SectionRva = 0x1000;
inline constexpr qsizetype SectionFileOffset = 0x200;
inline constexpr qsizetype PeHeader = 0x40;
inline constexpr qsizetype Coff = PeHeader + 4;
inline constexpr qsizetype Optional = Coff + 20;

// The resource tree as resource compilers lay it out: directories (named entries before numbered ones),
// then data entries, then name strings, then the data.
inline QByteArray ResourceSection(const QList<Resource>& resources) {
    // Its Directory field is filled in once the layout below places this name's language
    // directory.
    struct NameNode {
        ResourceId Id;
        QList<const Resource*> Languages;
        quint32 Directory = 0;
    };
    struct TypeNode {
        ResourceId Id;
        QList<NameNode> Names;
        quint32 Directory = 0;
    };
    QList<TypeNode> types;
    for (const Resource& resource : resources) {
        // Types, and names within a type, keep the order in which they first appear; a repeated
        // type and name only adds another language.
        auto type = std::find_if(types.begin(), types.end(), [&](const TypeNode& t) { return t.Id == resource.Type; });
        if (type == types.end()) type = types.insert(types.end(), TypeNode{resource.Type, {}});
        auto name = std::find_if(type->Names.begin(), type->Names.end(),
                                 [&](const NameNode& n) { return n.Id == resource.Name; });
        if (name == type->Names.end()) name = type->Names.insert(type->Names.end(), NameNode{resource.Name, {}});
        name->Languages.append(&resource);
    }
    // Named entries must come before numbered ones in every directory. stable_sort keeps
    // first-appearance order within each group, so numbered ids are not sorted by value.
    const auto namedFirst = [](const auto& a, const auto& b) { return a.Id.IsName() && !b.Id.IsName(); };
    std::stable_sort(types.begin(), types.end(), namedFirst);
    for (TypeNode& type : types) std::stable_sort(type.Names.begin(), type.Names.end(), namedFirst);

    // The root directory (a 16-byte header plus 8 bytes per entry) sits at 0, then every type's
    // name directory, then every name's language directory, then the 16-byte data entries.
    // Example: two types with two names and one name, one language each, give a 32-byte root, name
    // directories at 32 and 64, language directories at 88, 112 and 136, data entries from 160 and
    // strings from 208.
    quint32 cursor = 16 + 8 * quint32(types.size());
    for (TypeNode& type : types) {
        type.Directory = cursor;
        cursor += 16 + 8 * quint32(type.Names.size());
    }
    for (TypeNode& type : types) {
        for (NameNode& name : type.Names) {
            name.Directory = cursor;
            cursor += 16 + 8 * quint32(name.Languages.size());
        }
    }
    // dataEntries marks the first data entry; cursor now points past the last one, where the name
    // strings begin.
    quint32 dataEntries = cursor;
    for (const TypeNode& type : types)
        for (const NameNode& name : type.Names) cursor += 16 * quint32(name.Languages.size());

    QByteArray section;
    // A number is written as it is. A name is written as its string's offset with the high bit
    // set, and the string (a 16-bit length, then UTF-16 units) is appended at cursor, so strings
    // are stored unaligned in the order the directories are walked.
    const auto writeId = [&](qsizetype at, const ResourceId& id) {
        if (!id.IsName()) {
            Put32(section, at, id.Number());
            return;
        }
        Put32(section, at, 0x80000000U | cursor);
        Put16(section, cursor, quint16(id.Name().size()));
        for (qsizetype i = 0; i < id.Name().size(); ++i) Put16(section, cursor + 2 + 2 * i, id.Name()[i].unicode());
        cursor += 2 + 2 * quint32(id.Name().size());
    };
    // Sets a directory header's named and numbered counts at offsets 12 and 14; the header's other
    // fields stay zero.
    const auto writeHeader = [&](qsizetype at, const auto& entries) {
        const auto named = std::count_if(entries.begin(), entries.end(), [](const auto& e) { return e.Id.IsName(); });
        Put16(section, at + 12, quint16(named));
        Put16(section, at + 14, quint16(entries.size() - named));
    };

    QList<std::pair<quint32, const Resource*>> leaves;
    writeHeader(0, types);
    for (qsizetype t = 0; t < types.size(); ++t) {
        writeId(16 + 8 * t, types[t].Id);
        // Offsets to subdirectories carry the high bit; the language entries below point at data
        // entries without it.
        Put32(section, 16 + 8 * t + 4, 0x80000000U | types[t].Directory);
        writeHeader(types[t].Directory, types[t].Names);
        for (qsizetype n = 0; n < types[t].Names.size(); ++n) {
            const NameNode& name = types[t].Names[n];
            writeId(types[t].Directory + 16 + 8 * n, name.Id);
            Put32(section, types[t].Directory + 16 + 8 * n + 4, 0x80000000U | name.Directory);
            // Languages are always numbered, so only the numbered count is set.
            Put16(section, name.Directory + 14, quint16(name.Languages.size()));
            for (qsizetype l = 0; l < name.Languages.size(); ++l) {
                Put32(section, name.Directory + 16 + 8 * l, name.Languages[l]->Language);
                Put32(section, name.Directory + 16 + 8 * l + 4, dataEntries);
                leaves.append({dataEntries, name.Languages[l]});
                dataEntries += 16;
            }
        }
    }
    // Each resource's bytes start at a 4-aligned offset after the strings, and its data entry gets
    // that offset as an RVA together with the size. resize pads the gap with zeros before the
    // append.
    for (const auto& [entry, resource] : leaves) {
        cursor = (cursor + 3) & ~3U;
        Put32(section, entry, SectionRva + cursor);
        Put32(section, entry + 4, quint32(resource->Data.size()));
        section.resize(cursor, '\0');
        section.append(resource->Data);
        cursor += quint32(resource->Data.size());
    }
    section.resize((section.size() + 3) & ~3, '\0');
    return section;
}

// A resource-only image with one section ".rsrc" holding rsrc; PE32+ or PE32.
inline QByteArray ImageAround(const QByteArray& rsrc, bool plus = true, quint32 directoryCount = 16) {
    // The headers fit in the first 0x200 bytes. Offset 0x3C holds the PE signature's offset.
    QByteArray image(SectionFileOffset, '\0');
    image[0] = 'M';
    image[1] = 'Z';
    Put32(image, 0x3C, PeHeader);
    image.replace(PeHeader, 4, QByteArray("PE\0\0", 4));
    // The optional header's part before the data directories is 112 bytes for PE32+ and 96 for
    // PE32, and each directory adds 8. The directory count is that part's last 4 bytes.
    const quint16 fixedPart = plus ? 112 : 96;
    const quint16 optionalSize = quint16(fixedPart + 8 * directoryCount);
    Put16(image, Coff, plus ? 0x8664 : 0x14C);
    Put16(image, Coff + 2, 1);
    Put16(image, Coff + 16, optionalSize);
    Put16(image, Optional, plus ? 0x20B : 0x10B);
    Put32(image, Optional + fixedPart - 4, directoryCount);
    // The resource directory is entry 2, 16 bytes into the directories, so with a count of 2 or
    // fewer the image has no resource directory although the section is there.
    if (directoryCount > 2) {
        Put32(image, Optional + fixedPart + 16, SectionRva);
        Put32(image, Optional + fixedPart + 20, quint32(rsrc.size()));
    }
    // The one section header follows the optional header. Its virtual and raw sizes are equal, and
    // its file offset is 0x200, where the concatenation below puts rsrc.
    const qsizetype section = Optional + optionalSize;
    image.replace(section, 5, ".rsrc");
    Put32(image, section + 8, quint32(rsrc.size()));
    Put32(image, section + 12, SectionRva);
    Put32(image, section + 16, quint32(rsrc.size()));
    Put32(image, section + 20, SectionFileOffset);
    return image + rsrc;
}

inline QByteArray Image(const QList<Resource>& resources, bool plus = true, quint32 directoryCount = 16) {
    return ImageAround(ResourceSection(resources), plus, directoryCount);
}

// The document every resource of a crowded image holds.
inline const QByteArray CrowdedDocument = "{\\rtf1 crowded}";

// An image whose one type "HELPFILE" holds `named` resources that all share one name of `nameLength`
// letters "N", then the resources numbered 1 to `numbered`; all hold CrowdedDocument. The entries share
// their name and their language directory, so that even the largest directory stays a small file.
inline QByteArray CrowdedImage(quint16 named, quint16 numbered, quint16 nameLength) {
    // The root sits at 0 with one named entry. The type's directory at 24 holds every entry, and
    // all of them point at one language directory with one data entry; then come the type name,
    // the long name and the 4-aligned data. Example: named 1, numbered 1, nameLength 257 put the
    // language directory at 56, the data entry at 80, "HELPFILE" at 96, the long name at 114 and
    // the data at 632.
    const quint32 entries = quint32(named) + numbered;
    const quint32 typeDirectory = 24;
    const quint32 languageDirectory = typeDirectory + 16 + 8 * entries;
    const quint32 dataEntry = languageDirectory + 24;
    const quint32 typeName = dataEntry + 16;
    const quint32 longName = typeName + 2 + 2 * 8;
    const quint32 data = (longName + 2 + 2 * quint32(nameLength) + 3) & ~3U;

    QByteArray rsrc(data, '\0');
    Put16(rsrc, 12, 1);
    Put32(rsrc, 16, 0x80000000U | typeName);
    Put32(rsrc, 20, 0x80000000U | typeDirectory);
    Put16(rsrc, typeDirectory + 12, named);
    Put16(rsrc, typeDirectory + 14, numbered);
    for (quint32 i = 0; i < entries; ++i) {
        const quint32 at = typeDirectory + 16 + 8 * i;
        // The first `named` entries point at the one long name, and the rest get the numbers 1 to
        // `numbered`.
        Put32(rsrc, at, i < named ? 0x80000000U | longName : i - named + 1);
        Put32(rsrc, at + 4, 0x80000000U | languageDirectory);
    }
    Put16(rsrc, languageDirectory + 14, 1);
    Put32(rsrc, languageDirectory + 16, 0x409);
    Put32(rsrc, languageDirectory + 20, dataEntry);
    Put32(rsrc, dataEntry, SectionRva + data);
    Put32(rsrc, dataEntry + 4, quint32(CrowdedDocument.size()));
    Put16(rsrc, typeName, 8);
    for (int i = 0; i < 8; ++i) Put16(rsrc, typeName + 2 + 2 * i, "HELPFILE"[i]);
    Put16(rsrc, longName, nameLength);
    for (quint32 i = 0; i < nameLength; ++i) Put16(rsrc, longName + 2 + 2 * i, 'N');
    // rsrc already has length `data`, so the document lands at the aligned offset that the data
    // entry names.
    rsrc.append(CrowdedDocument);
    rsrc.resize((rsrc.size() + 3) & ~3, '\0');
    return ImageAround(rsrc);
}

} // namespace peimage
