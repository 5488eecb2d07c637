<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>TAboutBox</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Кавелунд</source>
        <translation>Kavelund</translation>
    </message>
    <message>
        <source>подвесных потолков</source>
        <translation>suspended ceilings</translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>TBinaryFile</name>
    <message>
        <source>на месте временного файла </source>
        <translation>in place of the temporary file </translation>
    </message>
    <message>
        <source> стоит папка</source>
        <translation> there is a folder</translation>
    </message>
    <message>
        <source> стоит канал или сокет, а не файл</source>
        <translation> there is a pipe or a socket, not a file</translation>
    </message>
    <message>
        <source>этот файл в то же время сохраняет другая программа</source>
        <translation>another program is saving this file at the same time</translation>
    </message>
    <message>
        <source>старое содержимое файла сохранено в </source>
        <translation>the old content of the file was kept in </translation>
    </message>
</context>
<context>
    <name>TBorderRule</name>
    <message>
        <source>Резаных краев у стен нет</source>
        <translation>No cut borders at the walls</translation>
    </message>
    <message>
        <source>Наименьший край плитки: </source>
        <translation>Narrowest tile border: </translation>
    </message>
    <message>
        <source> мм</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>; край не менее </source>
        <translation>; a border of at least </translation>
    </message>
    <message>
        <source> мм не получается ни при каком смещении</source>
        <translation> mm is not possible at any offset</translation>
    </message>
</context>
<context>
    <name>TDrawingTool</name>
    <message>
        <source>Длина слева: 3000 см.+++</source>
        <translation>Length left: 3000 cm+++</translation>
    </message>
    <message>
        <source>Длина слева: 0 см.</source>
        <translation>Length left: 0 cm</translation>
    </message>
    <message>
        <source>Длина справа: 3000 см.+++</source>
        <translation>Length right: 3000 cm+++</translation>
    </message>
    <message>
        <source>Длина справа: 0 см.</source>
        <translation>Length right: 0 cm</translation>
    </message>
    <message>
        <source>Угол: 359°59&apos;+++</source>
        <translation>Angle: 359°59&apos;+++</translation>
    </message>
    <message>
        <source>Длина слева: </source>
        <translation>Length left: </translation>
    </message>
    <message>
        <source>Длина справа: </source>
        <translation>Length right: </translation>
    </message>
    <message>
        <source> см.</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>X-Диаметр: </source>
        <translation>X diameter: </translation>
    </message>
    <message>
        <source>Y-Диаметр: </source>
        <translation>Y diameter: </translation>
    </message>
    <message>
        <source>X-Смещение: </source>
        <translation>X shift: </translation>
    </message>
    <message>
        <source>Y-Смещение: </source>
        <translation>Y shift: </translation>
    </message>
    <message>
        <source>X-Смещение: 3000 см.+++</source>
        <translation>X shift: 3000 cm+++</translation>
    </message>
    <message>
        <source>X-Смещение: 0 см.</source>
        <translation>X shift: 0 cm</translation>
    </message>
    <message>
        <source>Y-Смещение: 3000 см.+++</source>
        <translation>Y shift: 3000 cm+++</translation>
    </message>
    <message>
        <source>Y-Смещение: 0 см.</source>
        <translation>Y shift: 0 cm</translation>
    </message>
    <message>
        <source>Длина: 0 см.</source>
        <translation>Length: 0 cm</translation>
    </message>
    <message>
        <source>Длина: 3000 см.+++</source>
        <translation>Length: 3000 cm+++</translation>
    </message>
    <message>
        <source>Длина: </source>
        <translation>Length: </translation>
    </message>
    <message>
        <source>Ширина: </source>
        <translation>Width: </translation>
    </message>
    <message>
        <source>Угол: </source>
        <translation>Angle: </translation>
    </message>
    <message>
        <source>Угол: 0°0&apos;</source>
        <translation>Angle: 0°0&apos;</translation>
    </message>
</context>
<context>
    <name>TDxfDrawing</name>
    <message>
        <source>в чертеже слишком много объектов (вложенные блоки повторяются слишком часто)</source>
        <translation>the drawing has too many objects (nested blocks repeat too often)</translation>
    </message>
    <message>
        <source>координаты чертежа вне допустимых пределов</source>
        <translation>the drawing&apos;s coordinates are out of range</translation>
    </message>
    <message>
        <source>не хватает памяти, чтобы прочитать чертеж</source>
        <translation>not enough memory to read the drawing</translation>
    </message>
    <message>
        <source>файл больше </source>
        <translation>the file is larger than </translation>
    </message>
    <message>
        <source> МБ</source>
        <translation> MB</translation>
    </message>
</context>
<context>
    <name>TDxfLayersForm</name>
    <message>
        <source>миллиметры</source>
        <translation>millimetres</translation>
    </message>
    <message>
        <source>сантиметры</source>
        <translation>centimetres</translation>
    </message>
    <message>
        <source>метры</source>
        <translation>metres</translation>
    </message>
    <message>
        <source>дюймы</source>
        <translation>inches</translation>
    </message>
    <message>
        <source>футы</source>
        <translation>feet</translation>
    </message>
    <message>
        <source>Слои чертежа</source>
        <translation>Drawing layers</translation>
    </message>
    <message>
        <source>Единицы чертежа (в нем не указаны):</source>
        <translation>Drawing units (not given in it):</translation>
    </message>
    <message>
        <source>Единицы чертежа:</source>
        <translation>Drawing units:</translation>
    </message>
    <message>
        <source>Слои, замкнутые контуры которых станут контурами плана:</source>
        <translation>Layers whose closed outlines become contours of the plan:</translation>
    </message>
    <message>
        <source> (заморожен)</source>
        <translation> (frozen)</translation>
    </message>
    <message>
        <source> (выключен)</source>
        <translation> (off)</translation>
    </message>
    <message>
        <source>только этот слой</source>
        <translation>only this layer</translation>
    </message>
    <message>
        <source>все</source>
        <translation>all</translation>
    </message>
    <message>
        <source>ни одного</source>
        <translation>none</translation>
    </message>
    <message>
        <source>На выбранных слоях нет замкнутых контуров.</source>
        <translation>The chosen layers have no closed outlines.</translation>
    </message>
    <message>
        <source>Выбрано: </source>
        <translation>Chosen: </translation>
    </message>
    <message>
        <source> из </source>
        <translation> of </translation>
    </message>
    <message>
        <source> возможных, </source>
        <translation> possible, </translation>
    </message>
    <message>
        <source> м (план до </source>
        <translation> m (plan up to </translation>
    </message>
    <message>
        <source> м).</source>
        <translation> m).</translation>
    </message>
    <message>
        <source> Не поместится: </source>
        <translation> Will not fit: </translation>
    </message>
    <message numerus="yes">
        <source>%n контуров</source>
        <translation>
            <numerusform>%n contour</numerusform>
            <numerusform>%n contours</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TDxfPlan</name>
    <message>
        <source>миллиметрах</source>
        <translation>millimetres</translation>
    </message>
    <message>
        <source>сантиметрах</source>
        <translation>centimetres</translation>
    </message>
    <message>
        <source>метрах</source>
        <translation>metres</translation>
    </message>
    <message>
        <source>дюймах</source>
        <translation>inches</translation>
    </message>
    <message>
        <source>футах</source>
        <translation>feet</translation>
    </message>
    <message>
        <source>в чертеже нет слоя «</source>
        <translation>the drawing has no layer «</translation>
    </message>
    <message>
        <source> замкнутых контуров, а план вмещает не больше </source>
        <translation> closed outlines, but a plan holds no more than </translation>
    </message>
    <message>
        <source>чертеж </source>
        <translation>the drawing, </translation>
    </message>
    <message>
        <source> м)</source>
        <translation> m)</translation>
    </message>
    <message>
        <source>координаты чертежа вне допустимых пределов</source>
        <translation>the drawing&apos;s coordinates are out of range</translation>
    </message>
    <message>
        <source>Единицы чертежа не указаны, он взят в миллиметрах.</source>
        <translation>The drawing gives no units; it was read in millimetres.</translation>
    </message>
    <message>
        <source>Единицы чертежа ($INSUNITS = </source>
        <translation>The drawing&apos;s units ($INSUNITS = </translation>
    </message>
    <message>
        <source>) не поддерживаются, он взят в миллиметрах.</source>
        <translation>) are not supported; it was read in millimetres.</translation>
    </message>
    <message>
        <source>Чертеж взят в </source>
        <translation>The drawing was read in </translation>
    </message>
    <message>
        <source> на слое «</source>
        <translation> on layer «</translation>
    </message>
    <message>
        <source>Пропущено: </source>
        <translation>Skipped: </translation>
    </message>
    <message>
        <source>на выбранных слоях</source>
        <translation>on the chosen layers</translation>
    </message>
    <message>
        <source>Для здания чертеж мал</source>
        <translation>The drawing is small for a building</translation>
    </message>
    <message>
        <source>Для здания чертеж велик</source>
        <translation>The drawing is large for a building</translation>
    </message>
    <message>
        <source>: похоже, он начерчен в </source>
        <translation>: it seems to be drawn in </translation>
    </message>
    <message>
        <source> м</source>
        <translation> m</translation>
    </message>
    <message>
        <source> с неверным числом (строка </source>
        <translation> with a bad number (line </translation>
    </message>
    <message>
        <source> и другие</source>
        <translation> and others</translation>
    </message>
    <message>
        <source>замкнутые контуры </source>
        <translation>the closed outlines </translation>
    </message>
    <message>
        <source> меньше 1 мм: единицы в чертеже не указаны, и он взят в миллиметрах; укажите его единицы</source>
        <translation> are smaller than 1 mm: the drawing gives no units and was read in millimetres; give its units</translation>
    </message>
    <message>
        <source> нет замкнутых контуров</source>
        <translation> there are no closed outlines</translation>
    </message>
    <message>
        <source>Взято </source>
        <translation>Taken </translation>
    </message>
    <message>
        <source>миллиметры</source>
        <translation>millimetres</translation>
    </message>
    <message>
        <source>сантиметры</source>
        <translation>centimetres</translation>
    </message>
    <message>
        <source>метры</source>
        <translation>metres</translation>
    </message>
    <message>
        <source>дюймы</source>
        <translation>inches</translation>
    </message>
    <message>
        <source>футы</source>
        <translation>feet</translation>
    </message>
    <message>
        <source> больше плана </source>
        <translation> is larger than the plan of </translation>
    </message>
    <message>
        <source> м (с полем </source>
        <translation> m (with a margin of </translation>
    </message>
    <message>
        <source>в чертеже</source>
        <translation>in the drawing</translation>
    </message>
    <message>
        <source>в чертеже не найдено замкнутых комнат</source>
        <translation>no closed rooms were found in the drawing</translation>
    </message>
    <message>
        <source>Найдено </source>
        <translation>Found </translation>
    </message>
    <message numerus="yes">
        <source>%n незамкнутых линий</source>
        <translation>
            <numerusform>%n open line</numerusform>
            <numerusform>%n open lines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n самопересекающихся контуров</source>
        <translation>
            <numerusform>%n self-intersecting outline</numerusform>
            <numerusform>%n self-intersecting outlines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n вырожденных контуров</source>
        <translation>
            <numerusform>%n degenerate outline</numerusform>
            <numerusform>%n degenerate outlines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n текстов</source>
        <translation>
            <numerusform>%n text</numerusform>
            <numerusform>%n texts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n штриховок</source>
        <translation>
            <numerusform>%n hatch</numerusform>
            <numerusform>%n hatches</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n размеров</source>
        <translation>
            <numerusform>%n dimension</numerusform>
            <numerusform>%n dimensions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n прочих объектов</source>
        <translation>
            <numerusform>%n other object</numerusform>
            <numerusform>%n other objects</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n блоков, вставленных в самих себя</source>
        <translation>
            <numerusform>%n block inserted into itself</numerusform>
            <numerusform>%n blocks inserted into themselves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n блоков глубже 16 уровней вложения</source>
        <translation>
            <numerusform>%n block nested deeper than 16 levels</numerusform>
            <numerusform>%n blocks nested deeper than 16 levels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n контуров</source>
        <translation>
            <numerusform>%n contour</numerusform>
            <numerusform>%n contours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n комнат</source>
        <translation>
            <numerusform>%n room</numerusform>
            <numerusform>%n rooms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n объектов</source>
        <translation>
            <numerusform>%n object</numerusform>
            <numerusform>%n objects</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TDxfRooms</name>
    <message>
        <source>не удалось найти комнаты: </source>
        <translation>could not find the rooms: </translation>
    </message>
    <message>
        <source>ошибка GEOS</source>
        <translation>GEOS error</translation>
    </message>
</context>
<context>
    <name>TDxfRoomsForm</name>
    <message>
        <source>Все комнаты</source>
        <translation>All rooms</translation>
    </message>
    <message>
        <source>Комнаты чертежа, которые станут контурами плана:</source>
        <translation>Rooms of the drawing that become contours of the plan:</translation>
    </message>
    <message>
        <source>Комната %1 — %2 м²</source>
        <translation>Room %1 — %2 m²</translation>
    </message>
    <message>
        <source>, колонн: %1</source>
        <translation>, columns: %1</translation>
    </message>
</context>
<context>
    <name>TDxfText</name>
    <message>
        <source>строка </source>
        <translation>line </translation>
    </message>
    <message>
        <source>файл больше </source>
        <translation>the file is larger than </translation>
    </message>
    <message>
        <source> МБ</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>двоичный DXF не поддерживается, нужен текстовый (ASCII) DXF</source>
        <translation>binary DXF is not supported; a text (ASCII) DXF is needed</translation>
    </message>
    <message>
        <source>это чертеж DWG, а не DXF; сохраните его в формате DXF</source>
        <translation>this is a DWG drawing, not DXF; save it as DXF</translation>
    </message>
    <message>
        <source>это не текстовый файл DXF</source>
        <translation>this is not a text DXF file</translation>
    </message>
    <message>
        <source>файл пуст</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>: ожидался код группы, а стоит «</source>
        <translation>: a group code was expected, but there is «</translation>
    </message>
    <message>
        <source>: число вершин </source>
        <translation>: the vertex count </translation>
    </message>
    <message>
        <source> больше, чем может быть в файле</source>
        <translation> is more than the file can hold</translation>
    </message>
    <message>
        <source>: у полилинии не указано число вершин</source>
        <translation>: the polyline gives no vertex count</translation>
    </message>
    <message>
        <source>: у полилинии больше вершин, чем указано (</source>
        <translation>: the polyline has more vertices than given (</translation>
    </message>
    <message>
        <source>: выпуклость полилинии стоит перед ее первой вершиной</source>
        <translation>: the polyline&apos;s bulge comes before its first vertex</translation>
    </message>
    <message>
        <source>файл обрывается: нет завершающей строки EOF</source>
        <translation>the file breaks off: no closing EOF line</translation>
    </message>
</context>
<context>
    <name>TEstimate</name>
    <message>
        <source>Смета</source>
        <translation>Estimate</translation>
    </message>
    <message>
        <source>Раскрой</source>
        <translation>Cutting</translation>
    </message>
    <message>
        <source>Наименование</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Ед.</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Кол-во</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>Цена</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Сумма</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Длина, мм</source>
        <translation>Length, mm</translation>
    </message>
    <message>
        <source>Куски, мм (линия)</source>
        <translation>Pieces, mm (line)</translation>
    </message>
    <message>
        <source>Остаток, мм</source>
        <translation>Left, mm</translation>
    </message>
    <message>
        <source>Итого</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Край слева, мм</source>
        <translation>Left border, mm</translation>
    </message>
    <message>
        <source>Край справа, мм</source>
        <translation>Right border, mm</translation>
    </message>
    <message>
        <source>Край сверху, мм</source>
        <translation>Top border, mm</translation>
    </message>
    <message>
        <source>Край снизу, мм</source>
        <translation>Bottom border, mm</translation>
    </message>
    <message>
        <source>Смещение X, мм</source>
        <translation>X offset, mm</translation>
    </message>
    <message>
        <source>Смещение Y, мм</source>
        <translation>Y offset, mm</translation>
    </message>
    <message>
        <source>Комнаты</source>
        <translation>Rooms</translation>
    </message>
    <message>
        <source>Светильники</source>
        <translation>Fixtures</translation>
    </message>
</context>
<context>
    <name>TEvenFixturesForm</name>
    <message>
        <source>Светильники равномерно</source>
        <translation>Fixtures evenly</translation>
    </message>
    <message>
        <source>Тип:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Рядов:</source>
        <translation>Rows:</translation>
    </message>
    <message>
        <source>В ряду:</source>
        <translation>In a row:</translation>
    </message>
</context>
<context>
    <name>TFileFailure</name>
    <message>
        <source>Не удалось открыть план</source>
        <translation>Could not open the plan</translation>
    </message>
    <message>
        <source>Не удалось открыть чертеж</source>
        <translation>Could not open the drawing</translation>
    </message>
    <message>
        <source>Не удалось сохранить план</source>
        <translation>Could not save the plan</translation>
    </message>
    <message>
        <source>Не удалось прочитать параметры</source>
        <translation>Could not read the parameters</translation>
    </message>
    <message>
        <source>Не удалось сохранить параметры</source>
        <translation>Could not save the parameters</translation>
    </message>
    <message>
        <source>Не удалось записать отчет</source>
        <translation>Could not write the report</translation>
    </message>
    <message>
        <source>Не удалось записать чертеж</source>
        <translation>Could not write the drawing</translation>
    </message>
    <message>
        <source>Не удалось</source>
        <translation>Could not</translation>
    </message>
    <message>
        <source>файл повреждён: точки плана лежат дальше 1000 м от начала координат</source>
        <translation>the file is damaged: points of the plan lie farther than 1000 m from the origin</translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation>this is a folder, not a file</translation>
    </message>
    <message>
        <source>файл пуст</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>файл повреждён или обрезан</source>
        <translation>the file is damaged or cut short</translation>
    </message>
    <message>
        <source>файл не найден</source>
        <translation>file not found</translation>
    </message>
    <message>
        <source>нет доступа к файлу</source>
        <translation>no access to the file</translation>
    </message>
    <message>
        <source>ошибка чтения файла</source>
        <translation>read error</translation>
    </message>
    <message>
        <source>нет такой папки</source>
        <translation>no such folder</translation>
    </message>
    <message>
        <source>это не обычный файл (канал или сокет)</source>
        <translation>this is not an ordinary file (a pipe or a socket)</translation>
    </message>
    <message>
        <source>нет права на запись</source>
        <translation>no permission to write</translation>
    </message>
    <message>
        <source>на диске не хватает места</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>ошибка записи</source>
        <translation>write error</translation>
    </message>
</context>
<context>
    <name>TFixtureTool</name>
    <message>
        <source>Светильник ставится только внутри комнаты</source>
        <translation>A fixture goes inside a room only</translation>
    </message>
    <message>
        <source>Убран: </source>
        <translation>Removed: </translation>
    </message>
    <message>
        <source>Выберите тип светильника в параметрах</source>
        <translation>Choose a fixture type in the options</translation>
    </message>
    <message>
        <source>Поставлен: </source>
        <translation>Placed: </translation>
    </message>
    <message>
        <source>Светильник не помещается в комнате</source>
        <translation>The fixture does not fit in the room</translation>
    </message>
    <message>
        <source>Клетка занята другим светильником</source>
        <translation>The cell holds another fixture</translation>
    </message>
    <message>
        <source>Плитка здесь не целая: светильник ставится только на целую плитку</source>
        <translation>The tile here is cut: a fixture goes on a whole tile only</translation>
    </message>
</context>
<context>
    <name>TFixtureTypesSheet</name>
    <message>
        <source>Светильники и вставки</source>
        <translation>Fixtures and inserts</translation>
    </message>
    <message>
        <source>Название</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Клеток</source>
        <translation>Cells</translation>
    </message>
    <message>
        <source>Цена, руб.</source>
        <translation>Price, rub.</translation>
    </message>
    <message>
        <source>Доп. подвесов</source>
        <translation>Extra hangers</translation>
    </message>
    <message>
        <source>Экран</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Новый тип</source>
        <translation>New type</translation>
    </message>
</context>
<context>
    <name>TFullReport</name>
    <message>
        <source>Страница  № </source>
        <translation>Page  No. </translation>
    </message>
    <message>
        <source>                                       Направляющие </source>
        <translation>                                       Runners </translation>
    </message>
    <message>
        <source> м.</source>
        <translation> m</translation>
    </message>
    <message>
        <source>Страница  № 2                                                                Плитка</source>
        <translation>Page  No. 2                                                                Tiles</translation>
    </message>
    <message>
        <source>Страница  № 6                                           Все направляющие</source>
        <translation>Page  No. 6                                           All runners</translation>
    </message>
    <message>
        <source>Отчет</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Параметр</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Кол-во</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>Цена</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Сумма</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Длина, мм</source>
        <translation>Length, mm</translation>
    </message>
    <message>
        <source>Куски, мм (линия)</source>
        <translation>Pieces, mm (line)</translation>
    </message>
    <message>
        <source>Остаток, мм</source>
        <translation>Left over, mm</translation>
    </message>
    <message>
        <source>Итого: L-</source>
        <translation>Total: L-</translation>
    </message>
    <message>
        <source> шт., L-</source>
        <translation> pcs, L-</translation>
    </message>
    <message>
        <source> шт.</source>
        <translation> pcs</translation>
    </message>
    <message>
        <source>Схема листов</source>
        <translation>Key plan of the sheets</translation>
    </message>
    <message>
        <source>Лист </source>
        <translation>Sheet </translation>
    </message>
    <message>
        <source> из </source>
        <translation> of </translation>
    </message>
    <message>
        <source>, масштаб 1:</source>
        <translation>, scale 1:</translation>
    </message>
    <message>
        <source>Контуры</source>
        <translation>Contours</translation>
    </message>
    <message>
        <source>Площадь, м²</source>
        <translation>Area, m²</translation>
    </message>
    <message>
        <source>Периметр, м</source>
        <translation>Perimeter, m</translation>
    </message>
    <message>
        <source>Целых</source>
        <translation>Whole</translation>
    </message>
    <message>
        <source>Резаных</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Главные</source>
        <translation>Mains</translation>
    </message>
    <message>
        <source>Сетка</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>своя</source>
        <translation>own</translation>
    </message>
    <message>
        <source>общая</source>
        <translation>plan&apos;s</translation>
    </message>
    <message>
        <source>Комнаты</source>
        <translation>Rooms</translation>
    </message>
    <message>
        <source>Края Л/П/В/Н, мм</source>
        <translation>Borders L/R/T/B, mm</translation>
    </message>
    <message>
        <source>Смещение, мм</source>
        <translation>Offset, mm</translation>
    </message>
    <message>
        <source>Светильники не на целых плитках, не в счете: </source>
        <translation>Fixtures not on whole tiles, not counted: </translation>
    </message>
</context>
<context>
    <name>TLabel</name>
    <message>
        <source>,</source>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>TLineStyleForm</name>
    <message>
        <source>Стиль линии</source>
        <translation>Line style</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Как в системе</source>
        <translation>As the system</translation>
    </message>
    <message>
        <source>Язык сменится при следующем запуске программы</source>
        <translation>The language changes when the program is started again</translation>
    </message>
    <message>
        <source>Кавелунд подвесных потолков</source>
        <translation>Kavelund suspended ceilings</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>файл повреждён: точки плана лежат дальше 1000 м от начала координат</source>
        <translation>the file is damaged: points of the plan lie farther than 1000 m from the origin</translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation>this is a folder, not a file</translation>
    </message>
    <message>
        <source>файл пуст</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>файл повреждён или обрезан</source>
        <translation>the file is damaged or cut short</translation>
    </message>
    <message>
        <source>файл не найден</source>
        <translation>file not found</translation>
    </message>
    <message>
        <source>нет доступа к файлу</source>
        <translation>no access to the file</translation>
    </message>
    <message>
        <source>ошибка чтения файла</source>
        <translation>read error</translation>
    </message>
    <message>
        <source>Не удалось открыть план «%1»: %2</source>
        <translation>Could not open the plan “%1”: %2</translation>
    </message>
    <message>
        <source>Создание нового файла</source>
        <translation>New file</translation>
    </message>
    <message>
        <source>Загрузка файла</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Сохранение файла</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>Отчет</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Сетка</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Увеличение</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Уменьшение</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Произвольный контур</source>
        <translation>Free contour</translation>
    </message>
    <message>
        <source>Прямоугольный контур</source>
        <translation>Rectangular contour</translation>
    </message>
    <message>
        <source>Эллиптический контур</source>
        <translation>Elliptic contour</translation>
    </message>
    <message>
        <source>Смещение плитки</source>
        <translation>Tile offset</translation>
    </message>
    <message>
        <source>Отменить действие</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Восстановить действие</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Выделение контура</source>
        <translation>Select contour</translation>
    </message>
    <message>
        <source>Удаление контура</source>
        <translation>Delete contour</translation>
    </message>
    <message>
        <source>Вращение контура</source>
        <translation>Rotate contour</translation>
    </message>
    <message>
        <source>Поворот влево</source>
        <translation>Turn left</translation>
    </message>
    <message>
        <source>Поворот вправо</source>
        <translation>Turn right</translation>
    </message>
    <message>
        <source>Перемещение контура</source>
        <translation>Move contour</translation>
    </message>
    <message>
        <source>Добавление точки</source>
        <translation>Add point</translation>
    </message>
    <message>
        <source>Изменение точки</source>
        <translation>Change point</translation>
    </message>
    <message>
        <source>Удаление точки</source>
        <translation>Delete point</translation>
    </message>
    <message>
        <source>Отрисовка контура</source>
        <translation>Show contours</translation>
    </message>
    <message>
        <source>Отрисовка резанных плиток</source>
        <translation>Show cut tiles</translation>
    </message>
    <message>
        <source>Отрисовка целых плиток</source>
        <translation>Show whole tiles</translation>
    </message>
    <message>
        <source>Отрисовка обрезков от 3,65 м.</source>
        <translation>Show offcuts of 3.65 m</translation>
    </message>
    <message>
        <source>Отрисовка обрезков от 1,22 м.</source>
        <translation>Show offcuts of 1.22 m</translation>
    </message>
    <message>
        <source>Отрисовка обрезков от 0,61 м.</source>
        <translation>Show offcuts of 0.61 m</translation>
    </message>
    <message>
        <source>Отрисовка целых направляющих</source>
        <translation>Show whole runners</translation>
    </message>
    <message>
        <source>Привязка плитки к верхнему левому краю</source>
        <translation>Snap the tiles to the top left edge</translation>
    </message>
    <message>
        <source>Привязка плитки к сторонам</source>
        <translation>Snap the tiles to the sides</translation>
    </message>
    <message>
        <source>Плитка по центру: поровну широкие края</source>
        <translation>Tiles centred: equally wide borders</translation>
    </message>
    <message>
        <source>Оптимальное смещение плитки: самая низкая сумма к оплате</source>
        <translation>Best tile offset: the lowest amount to pay</translation>
    </message>
    <message>
        <source>Показать весь план</source>
        <translation>Show the whole plan</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Создать</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Сохранить как…</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>&amp;Вид</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Панель</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>Контур</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>Резанные плитки</source>
        <translation>Cut tiles</translation>
    </message>
    <message>
        <source>Целые плитки</source>
        <translation>Whole tiles</translation>
    </message>
    <message>
        <source>Направляющие 3,65 м.</source>
        <translation>Runners 3.65 m</translation>
    </message>
    <message>
        <source>Направляющие 1,22 м.</source>
        <translation>Runners 1.22 m</translation>
    </message>
    <message>
        <source>Направляющие 0,61 м.</source>
        <translation>Runners 0.61 m</translation>
    </message>
    <message>
        <source>Целые направляющие</source>
        <translation>Whole runners</translation>
    </message>
    <message>
        <source>Привязка к углу</source>
        <translation>Snap to corner</translation>
    </message>
    <message>
        <source>Привязка к сторонам</source>
        <translation>Snap to sides</translation>
    </message>
    <message>
        <source>По центру</source>
        <translation>Centred</translation>
    </message>
    <message>
        <source>Оптимально</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>&amp;Инструменты</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>Контур по размерам…</source>
        <translation>Contour by dimensions…</translation>
    </message>
    <message>
        <source>Подсчет</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>&amp;Параметры</source>
        <translation>&amp;Parameters</translation>
    </message>
    <message>
        <source>Изменить параметры</source>
        <translation>Change parameters</translation>
    </message>
    <message>
        <source>Сохранить параметры</source>
        <translation>Save parameters</translation>
    </message>
    <message>
        <source>Загрузить параметры</source>
        <translation>Load parameters</translation>
    </message>
    <message>
        <source>Сохранить как умолчание</source>
        <translation>Save as default</translation>
    </message>
    <message>
        <source>П&amp;омощь</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>О программе...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Сохранить изменения в файле «%1»?</source>
        <translation>Save the changes in the file “%1”?</translation>
    </message>
    <message>
        <source>Удалить выделенный контур ?</source>
        <translation>Delete the selected contour?</translation>
    </message>
    <message>
        <source>Кавелунд — справка</source>
        <translation>Kavelund — help</translation>
    </message>
    <message>
        <source>&lt;p&gt;Справка не найдена.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The help was not found.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Чертежи DXF|*.dxf</source>
        <translation>DXF drawings|*.dxf</translation>
    </message>
    <message>
        <source>Импорт DXF…</source>
        <translation>Import DXF…</translation>
    </message>
    <message>
        <source>Экспорт DXF…</source>
        <translation>Export DXF…</translation>
    </message>
    <message>
        <source>Смещение плитки не изменено: %1.</source>
        <translation>The tile offset is unchanged: %1.</translation>
    </message>
    <message>
        <source>Оптимально: %p%</source>
        <translation>Best: %p%</translation>
    </message>
    <message>
        <source>Поиск оптимального смещения плитки… (Esc — отмена)</source>
        <translation>Searching for the best tile offset… (Esc cancels)</translation>
    </message>
    <message>
        <source>Для поиска оптимального смещения не хватило памяти: плитка не сдвинута.</source>
        <translation>Not enough memory to search for the best offset: the tiles were not moved.</translation>
    </message>
    <message>
        <source>Поиск оптимального смещения отменен: плитка не сдвинута.</source>
        <translation>The search for the best offset was cancelled: the tiles were not moved.</translation>
    </message>
    <message>
        <source>План изменился во время поиска: плитка не сдвинута.</source>
        <translation>The plan changed during the search: the tiles were not moved.</translation>
    </message>
    <message>
        <source>Оптимально: отступ слева %1 мм, сверху %2 мм; сумма к оплате %3 руб.</source>
        <translation>Best: offset left %1 mm, top %2 mm; amount to pay %3 roubles.</translation>
    </message>
    <message>
        <source>Перемещение начинается с точки контура: нажмите на один из его углов</source>
        <translation>A move starts at a point of the contour: press on one of its corners</translation>
    </message>
    <message>
        <source>Отрисовка обрезков от %1 м.</source>
        <translation>Show offcuts of %1 m</translation>
    </message>
    <message>
        <source>Направляющие %1 м.</source>
        <translation>Runners %1 m</translation>
    </message>
    <message>
        <source>Поворачивать нечего: выделите контур</source>
        <translation>Nothing to turn: select a contour</translation>
    </message>
    <message>
        <source>Поворот не выполнен: контур вышел бы за пределы плана</source>
        <translation>Not turned: the contour would leave the plan</translation>
    </message>
    <message>
        <source>Чертеж подложкой…</source>
        <translation>Drawing as background…</translation>
    </message>
    <message>
        <source>Подложка</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Убрать подложку</source>
        <translation>Remove the background</translation>
    </message>
    <message>
        <source>Комната по стенам</source>
        <translation>Room by its walls</translation>
    </message>
    <message>
        <source>Все комнаты…</source>
        <translation>All rooms…</translation>
    </message>
    <message>
        <source>Чертеж подложки не открыт: </source>
        <translation>The background drawing was not opened: </translation>
    </message>
    <message>
        <source>Нет чертежа подложки: откройте его командой «Чертеж подложкой…»</source>
        <translation>No background drawing: open one with &quot;Drawing as background…&quot;</translation>
    </message>
    <message>
        <source>Чертеж подложки не открыт</source>
        <translation>The background drawing is not open</translation>
    </message>
    <message>
        <source>Комната лежит вне плана</source>
        <translation>The room lies outside the plan</translation>
    </message>
    <message>
        <source>Эта комната уже есть на плане</source>
        <translation>This room is on the plan already</translation>
    </message>
    <message>
        <source>Свободных контуров не хватает для комнаты с ее колоннами</source>
        <translation>Not enough free contours for the room with its columns</translation>
    </message>
    <message>
        <source>Здесь нет комнаты, замкнутой стенами</source>
        <translation>There is no room closed by walls here</translation>
    </message>
    <message>
        <source>В чертеже подложки не найдено комнат, замкнутых стенами</source>
        <translation>No rooms closed by walls were found in the background drawing</translation>
    </message>
    <message>
        <source>Планы Кавелунда|*.kdf|Все файлы|*.*</source>
        <translation>Kavelund plans|*.kdf|All files|*.*</translation>
    </message>
    <message>
        <source>Планы Кавелунда|*.kdf|Чертежи DXF|*.dxf|Все файлы|*.*</source>
        <translation>Kavelund plans|*.kdf|DXF drawings|*.dxf|All files|*.*</translation>
    </message>
    <message>
        <source>Параметры Кавелунда|*.kpm|Все файлы|*.*</source>
        <translation>Kavelund parameters|*.kpm|All files|*.*</translation>
    </message>
    <message>
        <source>Чертежи DXF|*.dxf|Все файлы|*.*</source>
        <translation>DXF drawings|*.dxf|All files|*.*</translation>
    </message>
    <message>
        <source> (раскладка).dxf</source>
        <translation> (layout).dxf</translation>
    </message>
    <message>
        <source>Отчет не построен: на плане нет ни одного контура</source>
        <translation>No report: the plan has no contour</translation>
    </message>
    <message>
        <source>Экспорт сметы…</source>
        <translation>Export estimate…</translation>
    </message>
    <message>
        <source>Поиск комнат…</source>
        <translation>Room search…</translation>
    </message>
    <message>
        <source>Чертеж подложки не открыт: не хватает памяти, чтобы показать его</source>
        <translation>The background drawing was not opened: not enough memory to show it</translation>
    </message>
    <message>
        <source>Не хватает памяти, чтобы найти комнаты чертежа подложки</source>
        <translation>Not enough memory to find the rooms of the background drawing</translation>
    </message>
    <message>
        <source>Комната выходит за пределы наибольшего плана </source>
        <translation>The room goes beyond the largest plan of </translation>
    </message>
    <message>
        <source> м</source>
        <translation> m</translation>
    </message>
    <message>
        <source>%1 x %1 м.</source>
        <translation>%1 x %1 m</translation>
    </message>
    <message>
        <source>по размеру плана</source>
        <translation>fit to the plan</translation>
    </message>
    <message>
        <source>Все 65 535 контуров заняты: новый контур некуда добавить</source>
        <translation>All 65 535 contours are taken: there is no room for a new one</translation>
    </message>
    <message>
        <source>В масштабе 1:%1 чертеж занял бы %2 листов, а можно не больше %3. Выберите масштаб мельче.</source>
        <translation>At 1:%1 the drawing would take %2 sheets, and at most %3 are allowed. Choose a smaller scale.</translation>
    </message>
    <message>
        <source>Сетка по комнатам</source>
        <translation>Grid per room</translation>
    </message>
    <message>
        <source>Своя сетка</source>
        <translation>Own grid</translation>
    </message>
    <message>
        <source>Сетки комнат не заданы: %1.</source>
        <translation>Room grids not set: %1.</translation>
    </message>
    <message>
        <source>Для поиска сеток комнат не хватило памяти: сетки не заданы.</source>
        <translation>Not enough memory to search for the room grids: no grids set.</translation>
    </message>
    <message>
        <source>Сетка комнаты не задана: %1.</source>
        <translation>Room grid not set: %1.</translation>
    </message>
    <message>
        <source>Сетка комнаты не задана.</source>
        <translation>Room grid not set.</translation>
    </message>
    <message>
        <source>Сетки комнат не изменены: %1.</source>
        <translation>Room grids unchanged: %1.</translation>
    </message>
    <message>
        <source>Для поиска сеток комнат не хватило памяти: сетки не изменены.</source>
        <translation>Not enough memory to search for the room grids: grids unchanged.</translation>
    </message>
    <message>
        <source>Щелкните внутри комнаты чертежа подложки</source>
        <translation>Click inside a room of the background drawing</translation>
    </message>
    <message>
        <source> Главные направляющие вдоль Y.</source>
        <translation> Main runners along Y.</translation>
    </message>
    <message>
        <source> Главные направляющие вдоль X.</source>
        <translation> Main runners along X.</translation>
    </message>
    <message>
        <source>Главные направляющие комнаты вдоль Y</source>
        <translation>Room&apos;s main runners along Y</translation>
    </message>
    <message>
        <source>Светильники</source>
        <translation>Fixtures</translation>
    </message>
    <message>
        <source>Тип светильника…</source>
        <translation>Fixture type…</translation>
    </message>
    <message>
        <source>Равномерно…</source>
        <translation>Evenly…</translation>
    </message>
    <message>
        <source>Щелкните по целой плитке, чтобы поставить «%1», по светильнику — чтобы убрать</source>
        <translation>Click a whole tile to place «%1», a fixture to remove it</translation>
    </message>
    <message>
        <source>Тип светильника</source>
        <translation>Fixture type</translation>
    </message>
    <message>
        <source>Инструмент ставит:</source>
        <translation>The tool places:</translation>
    </message>
    <message>
        <source>Инструмент светильников ставит «%1»</source>
        <translation>The fixture tool places «%1»</translation>
    </message>
    <message>
        <source>Выделите контур комнаты, в которой расставить светильники</source>
        <translation>Select a contour of the room to place the fixtures in</translation>
    </message>
    <message>
        <source>Поставлено светильников: %1 из %2</source>
        <translation>Fixtures placed: %1 of %2</translation>
    </message>
    <message>
        <source>Ни одно смещение не оставляет светильники на целых плитках: плитка не сдвинута.</source>
        <translation>No offset keeps the fixtures on whole tiles: the tiles were not moved.</translation>
    </message>
    <message>
        <source>Сетки комнат: %p%</source>
        <translation>Room grids: %p%</translation>
    </message>
    <message>
        <source>Поиск сеток комнат… (Esc — отмена)</source>
        <translation>Searching for the room grids… (Esc to cancel)</translation>
    </message>
    <message>
        <source>Поиск сеток комнат отменен: сетки не изменены.</source>
        <translation>Room grid search cancelled: the grids are unchanged.</translation>
    </message>
    <message>
        <source>План изменился во время поиска: сетки не изменены.</source>
        <translation>The plan changed during the search: the grids are unchanged.</translation>
    </message>
    <message>
        <source>Раскладка…</source>
        <translation>Laying out…</translation>
    </message>
    <message>
        <source>Раскладка отменена.</source>
        <translation>Layout cancelled.</translation>
    </message>
    <message>
        <source>Сетка не изменена в комнатах, где ни одно смещение не оставляет светильники на целых плитках: %1.</source>
        <translation>Grid left unchanged in the rooms where no offset keeps the fixtures on whole tiles: %1.</translation>
    </message>
    <message>
        <source>Импорт чертежа отменён.</source>
        <translation>Drawing import cancelled.</translation>
    </message>
    <message>
        <source>Чтение чертежа…</source>
        <translation>Reading the drawing…</translation>
    </message>
    <message>
        <source>Размещение контуров…</source>
        <translation>Placing the outlines…</translation>
    </message>
</context>
<context>
    <name>TNodeStyleForm</name>
    <message>
        <source>Стиль узелка</source>
        <translation>Node style</translation>
    </message>
    <message>
        <source>Квадратный узелок</source>
        <translation>Square node</translation>
    </message>
    <message>
        <source>Круглый узелок</source>
        <translation>Round node</translation>
    </message>
    <message>
        <source>Прозрачная закраска</source>
        <translation>Transparent fill</translation>
    </message>
    <message>
        <source>Диагональная закраска</source>
        <translation>Diagonal fill</translation>
    </message>
    <message>
        <source>Перекрестная закраска</source>
        <translation>Cross fill</translation>
    </message>
    <message>
        <source>Сплошная закраска</source>
        <translation>Solid fill</translation>
    </message>
</context>
<context>
    <name>TOptionsForm</name>
    <message>
        <source>Настройка параметров</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Контур</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>Плитка</source>
        <translation>Tiles</translation>
    </message>
    <message>
        <source>Направляющие</source>
        <translation>Runners</translation>
    </message>
    <message>
        <source>Сетка</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Цены</source>
        <translation>Prices</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Отрисовка на экране</source>
        <translation>On the screen</translation>
    </message>
    <message>
        <source>Сторона контура</source>
        <translation>Contour side</translation>
    </message>
    <message>
        <source>Сторона активного контура</source>
        <translation>Side of the active contour</translation>
    </message>
    <message>
        <source>Первый узелок контура</source>
        <translation>First node of the contour</translation>
    </message>
    <message>
        <source>Средний узелок контура</source>
        <translation>Middle node of the contour</translation>
    </message>
    <message>
        <source>Последний узелок контура</source>
        <translation>Last node of the contour</translation>
    </message>
    <message>
        <source>Печать на принтере</source>
        <translation>On the printer</translation>
    </message>
    <message>
        <source>Целая плитка</source>
        <translation>Whole tile</translation>
    </message>
    <message>
        <source>Резанная плитка внутри контура</source>
        <translation>Cut tile inside the contour</translation>
    </message>
    <message>
        <source>Резанная плитка снаружи контура</source>
        <translation>Cut tile outside the contour</translation>
    </message>
    <message>
        <source>Резанная плитка</source>
        <translation>Cut tile</translation>
    </message>
    <message>
        <source>Направляющая %1 м.</source>
        <translation>Runner %1 m</translation>
    </message>
    <message>
        <source>Параметры линии</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Параметры узелка</source>
        <translation>Node</translation>
    </message>
    <message>
        <source> Размер </source>
        <translation> Size </translation>
    </message>
    <message>
        <source>25 см.</source>
        <translation>25 cm</translation>
    </message>
    <message>
        <source>%1 см.</source>
        <translation>%1 cm</translation>
    </message>
    <message>
        <source>Невидимая сетка</source>
        <translation>Invisible grid</translation>
    </message>
    <message>
        <source> Привязка к сетке </source>
        <translation> Snap to grid </translation>
    </message>
    <message>
        <source>Нет привязки к сетке</source>
        <translation>No snap to grid</translation>
    </message>
    <message>
        <source>Мягкая привязка к сетке</source>
        <translation>Soft snap to grid</translation>
    </message>
    <message>
        <source>Жесткая привязка к сетке</source>
        <translation>Hard snap to grid</translation>
    </message>
    <message>
        <source> Цвет  </source>
        <translation> Colour  </translation>
    </message>
    <message>
        <source> Раскладка </source>
        <translation> Layout </translation>
    </message>
    <message>
        <source>Система плитки ..........</source>
        <translation>Tile system ..........</translation>
    </message>
    <message>
        <source>Запас плитки, % ..........</source>
        <translation>Tile margin, % ..........</translation>
    </message>
    <message>
        <source>Шаг подвесов, мм .......</source>
        <translation>Hanger spacing, mm .......</translation>
    </message>
    <message>
        <source>Стоимость  м2. потолока ..............</source>
        <translation>Price per m2 of ceiling ..............</translation>
    </message>
    <message>
        <source>Стоимость м/п. направляющих ...</source>
        <translation>Price per m of runners ...</translation>
    </message>
    <message>
        <source>Стоимость м/п. уголка ..................</source>
        <translation>Price per m of wall angle ..................</translation>
    </message>
    <message>
        <source>Коэффициент по направляющим ..............</source>
        <translation>Runner factor ..............</translation>
    </message>
    <message>
        <source>Крепёж и упаковки…</source>
        <translation>Fixings and packs…</translation>
    </message>
    <message>
        <source>Крепёж и упаковки</source>
        <translation>Fixings and packs</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Подвес, руб./шт. .............</source>
        <translation>Hanger, roubles/pc .............</translation>
    </message>
    <message>
        <source>Тяга подвеса, руб./шт. ......</source>
        <translation>Hanger rod, roubles/pc ......</translation>
    </message>
    <message>
        <source>Высота подвеса, мм ...........</source>
        <translation>Drop height, mm ...........</translation>
    </message>
    <message>
        <source>Анкер, руб./шт. ..................</source>
        <translation>Anchor, roubles/pc ..................</translation>
    </message>
    <message>
        <source>Дюбель уголка, руб./шт. ....</source>
        <translation>Wall angle dowel, roubles/pc ....</translation>
    </message>
    <message>
        <source>Шаг дюбелей, мм ................</source>
        <translation>Dowel spacing, mm ................</translation>
    </message>
    <message>
        <source>Плиток в упаковке ...............</source>
        <translation>Tiles per pack ...............</translation>
    </message>
    <message>
        <source>Направляющих в упаковке ...</source>
        <translation>Runners per pack ...</translation>
    </message>
    <message>
        <source> Размещение плитки </source>
        <translation> Tile placement </translation>
    </message>
    <message>
        <source>Главные направляющие вдоль X</source>
        <translation>Main runners along X</translation>
    </message>
    <message>
        <source>Главные направляющие вдоль Y</source>
        <translation>Main runners along Y</translation>
    </message>
    <message>
        <source>Край у стен не уже </source>
        <translation>Border at the walls at least </translation>
    </message>
    <message>
        <source> мм</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Край у стен любой ширины</source>
        <translation>Border at the walls of any width</translation>
    </message>
    <message>
        <source>«Оптимально» выбирает направление</source>
        <translation>“Best” chooses the direction</translation>
    </message>
    <message>
        <source>Светильники и вставки…</source>
        <translation>Fixtures and inserts…</translation>
    </message>
</context>
<context>
    <name>TPageBox</name>
    <message>
        <source>Страница </source>
        <translation>Page </translation>
    </message>
    <message>
        <source> из </source>
        <translation> of </translation>
    </message>
</context>
<context>
    <name>TParamsFile</name>
    <message>
        <source>Файл параметров «</source>
        <translation>Parameters file «</translation>
    </message>
    <message>
        <source>Сторона контура</source>
        <translation>Contour side</translation>
    </message>
    <message>
        <source>Сторона активного контура</source>
        <translation>Side of the active contour</translation>
    </message>
    <message>
        <source>Первый узелок контура</source>
        <translation>First node of the contour</translation>
    </message>
    <message>
        <source>Средний узелок контура</source>
        <translation>Middle node of the contour</translation>
    </message>
    <message>
        <source>Последний узелок контура</source>
        <translation>Last node of the contour</translation>
    </message>
    <message>
        <source> › Параметры линии</source>
        <translation> › Line</translation>
    </message>
    <message>
        <source> › Параметры узелка</source>
        <translation> › Node</translation>
    </message>
    <message>
        <source>Отрисовка на экране › </source>
        <translation>On the screen › </translation>
    </message>
    <message>
        <source>Печать на принтере › </source>
        <translation>On the printer › </translation>
    </message>
    <message>
        <source>Целая плитка</source>
        <translation>Whole tile</translation>
    </message>
    <message>
        <source>Резанная плитка внутри контура</source>
        <translation>Cut tile inside the contour</translation>
    </message>
    <message>
        <source>Резанная плитка снаружи контура</source>
        <translation>Cut tile outside the contour</translation>
    </message>
    <message>
        <source>Резанная плитка</source>
        <translation>Cut tile</translation>
    </message>
    <message>
        <source>Направляющая 3,65 м.</source>
        <translation>Runner 3.65 m</translation>
    </message>
    <message>
        <source>Направляющая 1,22 м.</source>
        <translation>Runner 1.22 m</translation>
    </message>
    <message>
        <source>Направляющая 0,61 м.</source>
        <translation>Runner 0.61 m</translation>
    </message>
    <message>
        <source> › цвет линии</source>
        <translation> › line colour</translation>
    </message>
    <message>
        <source> › толщина линии</source>
        <translation> › line width</translation>
    </message>
    <message>
        <source> › стиль линии</source>
        <translation> › line style</translation>
    </message>
    <message>
        <source> › цвет закраски</source>
        <translation> › fill colour</translation>
    </message>
    <message>
        <source> › стиль закраски</source>
        <translation> › fill style</translation>
    </message>
    <message>
        <source> › форма узелка</source>
        <translation> › node shape</translation>
    </message>
    <message>
        <source> › размер узелка</source>
        <translation> › node size</translation>
    </message>
    <message>
        <source>»: значения вне допустимых пределов заменены значениями по умолчанию: </source>
        <translation>»: values out of range were replaced by the defaults: </translation>
    </message>
    <message>
        <source>Сетка › размер, мм</source>
        <translation>Grid › size, mm</translation>
    </message>
    <message>
        <source>Сетка › невидимая сетка</source>
        <translation>Grid › invisible grid</translation>
    </message>
    <message>
        <source>Сетка › привязка к сетке</source>
        <translation>Grid › snap to grid</translation>
    </message>
    <message>
        <source>Сетка › мягкая привязка к сетке</source>
        <translation>Grid › soft snap to grid</translation>
    </message>
    <message>
        <source>Сетка › цвет</source>
        <translation>Grid › colour</translation>
    </message>
    <message>
        <source>Цены › стоимость м2. потолка, коп.</source>
        <translation>Prices › price per m2 of ceiling, kopecks</translation>
    </message>
    <message>
        <source>Цены › стоимость м/п. направляющих, коп.</source>
        <translation>Prices › price per m of runners, kopecks</translation>
    </message>
    <message>
        <source>Цены › стоимость м/п. уголка, коп.</source>
        <translation>Prices › price per m of wall angle, kopecks</translation>
    </message>
    <message>
        <source>Цены › коэффициент по направляющим, тысячных</source>
        <translation>Prices › runner factor, thousandths</translation>
    </message>
</context>
<context>
    <name>TPlacementSearch</name>
    <message>
        <source>план пуст</source>
        <translation>the plan is empty</translation>
    </message>
    <message>
        <source>в плане одна точка</source>
        <translation>the plan has one point</translation>
    </message>
    <message>
        <source>все точки плана лежат на одной прямой</source>
        <translation>all points of the plan lie on one line</translation>
    </message>
</context>
<context>
    <name>TPlanBox</name>
    <message>
        <source> см., Y: </source>
        <translation> cm, Y: </translation>
    </message>
    <message>
        <source> см.</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>X: 3000 см., Y: 3000 см.+++</source>
        <translation>X: 3000 cm, Y: 3000 cm+++</translation>
    </message>
    <message>
        <source>X: 0 см., Y: 0 см.</source>
        <translation>X: 0 cm, Y: 0 cm</translation>
    </message>
</context>
<context>
    <name>TQtPrinter</name>
    <message>
        <source>Кавелунд </source>
        <translation>Kavelund </translation>
    </message>
</context>
<context>
    <name>TRecords</name>
    <message>
        <source>файл записан более новой версией программы: запись </source>
        <translation>the file was written by a newer version of the program: record </translation>
    </message>
    <message>
        <source> этой версии не известна</source>
        <translation> is unknown to this version</translation>
    </message>
    <message>
        <source>Лишние байты в конце файла пропущены</source>
        <translation>Extra bytes at the end of the file were skipped</translation>
    </message>
    <message>
        <source>Запись </source>
        <translation>Record </translation>
    </message>
    <message>
        <source> обрезана и пропущена</source>
        <translation> is cut short and was skipped</translation>
    </message>
    <message>
        <source> не известна этой версии программы и пропущена</source>
        <translation> is unknown to this version of the program and was skipped</translation>
    </message>
    <message>
        <source> повреждена и пропущена</source>
        <translation> is damaged and was skipped</translation>
    </message>
    <message>
        <source>Запись системы плитки не прочитана; план открыт с плиткой 610 мм</source>
        <translation>The tile system record could not be read; the plan was opened with 610 mm tiles</translation>
    </message>
    <message>
        <source>Запись чертежа подложки не прочитана; план открыт без подложки</source>
        <translation>The background drawing record could not be read; the plan was opened without a background</translation>
    </message>
    <message>
        <source>файл повреждён: запись </source>
        <translation>the file is damaged: record </translation>
    </message>
    <message>
        <source> не прочитана</source>
        <translation> could not be read</translation>
    </message>
    <message>
        <source>Запись направления главных направляющих не прочитана; они идут вдоль X</source>
        <translation>The record of the main runners&apos; direction could not be read; they run along X</translation>
    </message>
    <message>
        <source>Запись сеток комнат не прочитана; план открыт с общей сеткой</source>
        <translation>The room grids record could not be read; the plan is opened with one grid</translation>
    </message>
    <message>
        <source>Запись направлений главных направляющих комнат не прочитана; в комнатах они идут как в плане</source>
        <translation>The record of the rooms&apos; main runner directions was not read; in the rooms they run as in the plan</translation>
    </message>
    <message>
        <source>Запись типов светильников не прочитана; взяты типы по умолчанию</source>
        <translation>The fixture types record was not read; the default types are used</translation>
    </message>
    <message>
        <source>Запись светильников не прочитана; план открыт без светильников</source>
        <translation>The fixtures record was not read; the plan is opened without fixtures</translation>
    </message>
</context>
<context>
    <name>TReportBox</name>
    <message>
        <source>Без имени</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Кавелунд — </source>
        <translation>Kavelund — </translation>
    </message>
</context>
<context>
    <name>TReportTable</name>
    <message>
        <source>Расчетная площадь м2.</source>
        <translation>Priced area m2</translation>
    </message>
    <message>
        <source>Реальная площадь м2.</source>
        <translation>Real area m2</translation>
    </message>
    <message>
        <source>Перерасход площадь м2.</source>
        <translation>Area overrun m2</translation>
    </message>
    <message>
        <source>Длина направляющих м/п.</source>
        <translation>Runner length m</translation>
    </message>
    <message>
        <source>Перерасход направляющих м/п.</source>
        <translation>Runner overrun m</translation>
    </message>
    <message>
        <source>Количество направляющих L-</source>
        <translation>Runners L-</translation>
    </message>
    <message>
        <source> шт.</source>
        <translation> pcs</translation>
    </message>
    <message>
        <source>Длина уголка  м/п.</source>
        <translation>Wall angle length  m</translation>
    </message>
    <message>
        <source>Количество уголка L-</source>
        <translation>Wall angles L-</translation>
    </message>
    <message>
        <source>Отрез  уголка м/п.</source>
        <translation>Wall angle cut  m</translation>
    </message>
    <message>
        <source>Остаток уголка м/п.</source>
        <translation>Wall angle left over m</translation>
    </message>
    <message>
        <source>Сумма к оплате руб.</source>
        <translation>Amount to pay roubles</translation>
    </message>
    <message>
        <source>К закупке</source>
        <translation>To buy</translation>
    </message>
    <message>
        <source>Раскрой направляющих</source>
        <translation>Runner cutting</translation>
    </message>
    <message>
        <source>целая</source>
        <translation>whole</translation>
    </message>
    <message>
        <source>шт.</source>
        <translation>pcs</translation>
    </message>
    <message>
        <source>уп.</source>
        <translation>packs</translation>
    </message>
    <message>
        <source>руб.</source>
        <translation>roubles</translation>
    </message>
    <message>
        <source>Направляющие L-</source>
        <translation>Runners L-</translation>
    </message>
    <message>
        <source>Плитка</source>
        <translation>Tiles</translation>
    </message>
    <message>
        <source>Уголок L-</source>
        <translation>Wall angle L-</translation>
    </message>
    <message>
        <source>Подвесы</source>
        <translation>Hangers</translation>
    </message>
    <message>
        <source>Тяги подвесов L-</source>
        <translation>Hanger rods L-</translation>
    </message>
    <message>
        <source> мм</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Анкеры</source>
        <translation>Anchors</translation>
    </message>
    <message>
        <source>Дюбели уголка</source>
        <translation>Wall angle dowels</translation>
    </message>
    <message>
        <source>Упаковки плитки по </source>
        <translation>Packs of tiles by </translation>
    </message>
    <message>
        <source>Упаковки направляющих L-</source>
        <translation>Packs of runners L-</translation>
    </message>
    <message>
        <source> по </source>
        <translation> by </translation>
    </message>
    <message>
        <source>Сумма комплекта</source>
        <translation>Kit amount</translation>
    </message>
    <message>
        <source>Итого с комплектом</source>
        <translation>Total with the kit</translation>
    </message>
</context>
<context>
    <name>TRoomOptionsForm</name>
    <message>
        <source>Поиск комнат</source>
        <translation>Room search</translation>
    </message>
    <message>
        <source>Закрывать проемы шириной до, мм:</source>
        <translation>Close openings up to, mm:</translation>
    </message>
    <message>
        <source>Не считать мебель площадью меньше, м²:</source>
        <translation>Leave out furniture smaller than, m²:</translation>
    </message>
</context>
<context>
    <name>TRprtForm</name>
    <message>
        <source>Отчет</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Предыдущая страница</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Следующая страница</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Увеличение</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Уменьшение</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Печать выделенных страниц</source>
        <translation>Print the marked pages</translation>
    </message>
    <message>
        <source>Выделение для печати</source>
        <translation>Mark for printing</translation>
    </message>
    <message>
        <source>Печать текущей страницы</source>
        <translation>Print this page</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Сохранить отчет в PDF</source>
        <translation>Save the report as PDF</translation>
    </message>
    <message>
        <source>Отчеты PDF (*.pdf)</source>
        <translation>PDF reports (*.pdf)</translation>
    </message>
    <message>
        <source>Не удалось записать отчет «%1».</source>
        <translation>Could not write the report “%1”.</translation>
    </message>
    <message>
        <source>Масштаб чертежей</source>
        <translation>Scale of the drawings</translation>
    </message>
    <message>
        <source>По размеру листа</source>
        <translation>Fit to page</translation>
    </message>
    <message>
        <source>Формат листа</source>
        <translation>Paper</translation>
    </message>
</context>
<context>
    <name>TScaleBar</name>
    <message>
        <source> см</source>
        <translation> cm</translation>
    </message>
    <message>
        <source> м</source>
        <translation> m</translation>
    </message>
</context>
<context>
    <name>TSlabGridTool</name>
    <message>
        <source>Отступ слева: 3000 см.+++</source>
        <translation>Left offset: 3000 cm+++</translation>
    </message>
    <message>
        <source>Отступ справа: 3000 см.+++</source>
        <translation>Right offset: 3000 cm+++</translation>
    </message>
    <message>
        <source>Плиток: 1000,00 м2.+++</source>
        <translation>Tiles: 1000.00 m2+++</translation>
    </message>
    <message>
        <source>Направляющих: 10000 м/п.+++</source>
        <translation>Runners: 10000 m+++</translation>
    </message>
    <message>
        <source>Отступ слева: </source>
        <translation>Left offset: </translation>
    </message>
    <message>
        <source> см.</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>Отступ сверху: </source>
        <translation>Top offset: </translation>
    </message>
    <message>
        <source>Плиток: </source>
        <translation>Tiles: </translation>
    </message>
    <message>
        <source> м2.</source>
        <translation> m2</translation>
    </message>
    <message>
        <source>Направляющих: </source>
        <translation>Runners: </translation>
    </message>
    <message>
        <source> м/п.</source>
        <translation> m</translation>
    </message>
</context>
<context>
    <name>TSlabStyleForm</name>
    <message>
        <source>Стиль плитки</source>
        <translation>Tile style</translation>
    </message>
    <message>
        <source>Прозрачная закраска</source>
        <translation>Transparent fill</translation>
    </message>
    <message>
        <source>Диагональная закраска</source>
        <translation>Diagonal fill</translation>
    </message>
    <message>
        <source>Горизонтальная  Х-закраска</source>
        <translation>Horizontal  X fill</translation>
    </message>
    <message>
        <source>Диагональная  Х-закраска</source>
        <translation>Diagonal  X fill</translation>
    </message>
    <message>
        <source>Сплошная закраска</source>
        <translation>Solid fill</translation>
    </message>
</context>
<context>
    <name>TStyleDialogs</name>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Цвет линии ...........................</source>
        <translation>Line colour ...........................</translation>
    </message>
    <message>
        <source>Толщина линии ....................</source>
        <translation>Line width ....................</translation>
    </message>
    <message>
        <source>Ок</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Размер узелка .....................</source>
        <translation>Node size .....................</translation>
    </message>
    <message>
        <source>Форма узелка .....................</source>
        <translation>Node shape .....................</translation>
    </message>
    <message>
        <source>Цвет закраски узелка ........</source>
        <translation>Node fill colour ........</translation>
    </message>
    <message>
        <source>Стиль закраски узелка .......</source>
        <translation>Node fill style .......</translation>
    </message>
    <message>
        <source>Цвет обводки узелка ...........</source>
        <translation>Node outline colour ...........</translation>
    </message>
    <message>
        <source>Толщина обводки узелка ....</source>
        <translation>Node outline width ....</translation>
    </message>
    <message>
        <source>Цвет закраски плитки ...........................</source>
        <translation>Tile fill colour ...........................</translation>
    </message>
    <message>
        <source>Стиль закраски плитки ...........................</source>
        <translation>Tile fill style ...........................</translation>
    </message>
    <message>
        <source>Цвет обводки плитки ...........................</source>
        <translation>Tile outline colour ...........................</translation>
    </message>
    <message>
        <source>Толщина обводки плитки ...</source>
        <translation>Tile outline width ...</translation>
    </message>
</context>
<context>
    <name>TTypedCntr</name>
    <message>
        <source> м</source>
        <translation> m</translation>
    </message>
    <message>
        <source>выходит за план </source>
        <translation>goes beyond the plan of </translation>
    </message>
    <message>
        <source> (с отступом </source>
        <translation> (with a margin of </translation>
    </message>
    <message>
        <source> мм от края)</source>
        <translation> mm from the edge)</translation>
    </message>
    <message>
        <source>нужно не меньше трёх углов</source>
        <translation>at least three corners are needed</translation>
    </message>
    <message>
        <source>сторона короче 10 мм</source>
        <translation>side shorter than 10 mm</translation>
    </message>
    <message>
        <source>стороны ложатся одна на другую</source>
        <translation>sides lie on one another</translation>
    </message>
    <message>
        <source>стороны контура пересекаются</source>
        <translation>sides of the contour cross</translation>
    </message>
    <message>
        <source>Слева</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Сверху</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Ширина</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Высота</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>правый край </source>
        <translation>right edge </translation>
    </message>
    <message>
        <source>нижний край </source>
        <translation>bottom edge </translation>
    </message>
    <message>
        <source>Центр X</source>
        <translation>Centre X</translation>
    </message>
    <message>
        <source>Центр Y</source>
        <translation>Centre Y</translation>
    </message>
    <message>
        <source>Диаметр X</source>
        <translation>Diameter X</translation>
    </message>
    <message>
        <source>Диаметр Y</source>
        <translation>Diameter Y</translation>
    </message>
    <message>
        <source>меньше 10 мм</source>
        <translation>less than 10 mm</translation>
    </message>
    <message>
        <source>эллипс </source>
        <translation>ellipse </translation>
    </message>
    <message>
        <source>Угол</source>
        <translation>Corner</translation>
    </message>
    <message>
        <source>Сторона</source>
        <translation>Side</translation>
    </message>
    <message>
        <source>Начало X</source>
        <translation>Start X</translation>
    </message>
    <message>
        <source>Начало Y</source>
        <translation>Start Y</translation>
    </message>
    <message>
        <source>поворот вне −180…180°</source>
        <translation>turn outside −180…180°</translation>
    </message>
    <message>
        <source>Начало</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>вне плана (0…2000000 мм)</source>
        <translation>outside the plan (0…2000000 mm)</translation>
    </message>
    <message>
        <source>длина вне 0…2000000 мм</source>
        <translation>length outside 0…2000000 mm</translation>
    </message>
</context>
<context>
    <name>TTypedCntrForm</name>
    <message>
        <source> мм</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Контур по размерам</source>
        <translation>Contour by dimensions</translation>
    </message>
    <message>
        <source>Слева</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Сверху</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Ширина</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Высота</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Прямоугольник</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Центр X</source>
        <translation>Centre X</translation>
    </message>
    <message>
        <source>Центр Y</source>
        <translation>Centre Y</translation>
    </message>
    <message>
        <source>Диаметр X</source>
        <translation>Diameter X</translation>
    </message>
    <message>
        <source>Диаметр Y</source>
        <translation>Diameter Y</translation>
    </message>
    <message>
        <source>Эллипс</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>X, мм</source>
        <translation>X, mm</translation>
    </message>
    <message>
        <source>Y, мм</source>
        <translation>Y, mm</translation>
    </message>
    <message>
        <source>Добавить угол</source>
        <translation>Add corner</translation>
    </message>
    <message>
        <source>Удалить угол</source>
        <translation>Delete corner</translation>
    </message>
    <message>
        <source>По углам</source>
        <translation>By corners</translation>
    </message>
    <message>
        <source>Начало X</source>
        <translation>Start X</translation>
    </message>
    <message>
        <source>Начало Y</source>
        <translation>Start Y</translation>
    </message>
    <message>
        <source>Направление</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Направление первой стороны: 0° вправо, 90° вниз по плану. Поворот в конце стороны: вправо со знаком плюс, влево со знаком минус. Последняя сторона, ведущая к началу, может быть опущена.</source>
        <translation>Direction of the first side: 0° to the right, 90° down the plan. Turn at the end of a side: right with a plus sign, left with a minus sign. The last side, back to the start, may be left out.</translation>
    </message>
    <message>
        <source>Длина, мм</source>
        <translation>Length, mm</translation>
    </message>
    <message>
        <source>Поворот, °</source>
        <translation>Turn, °</translation>
    </message>
    <message>
        <source>Добавить сторону</source>
        <translation>Add side</translation>
    </message>
    <message>
        <source>Удалить сторону</source>
        <translation>Delete side</translation>
    </message>
    <message>
        <source>По обмеру</source>
        <translation>By survey</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>не целое число мм</source>
        <translation>not a whole number of mm</translation>
    </message>
    <message>
        <source>длина не целое число мм</source>
        <translation>length not a whole number of mm</translation>
    </message>
    <message>
        <source>поворот не число</source>
        <translation>turn not a number</translation>
    </message>
    <message>
        <source>поворот</source>
        <translation>turn</translation>
    </message>
    <message>
        <source>Такой контур уже есть на плане (контур %1).</source>
        <translation>This contour is on the plan already (contour %1).</translation>
    </message>
</context>
<context>
    <name>TWarnForm</name>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>kavelund</name>
    <message>
        <source>Использование: kavelund [--help | --version] [--] [ПЛАН.kdf]

Кавелунд подвесных потолков: контуры помещений, раскладка плитки и направляющих,
смета и отчет. Открывает план, если он назван (путь с пробелами можно не брать в кавычки).

  --help     показать эту справку
  --version  показать версию
  --         дальше только путь к плану, даже если он начинается с «-»

Расчет без окна: kavelund-calc --help.
</source>
        <translation>Usage: kavelund [--help | --version] [--] [PLAN.kdf]

Kavelund suspended ceilings: room contours, layout of tiles and runners,
estimate and report. Opens the plan if one is named (a path with spaces needs no quotes).

  --help     show this help
  --version  show the version
  --         only the plan&apos;s path follows, even if it starts with &quot;-&quot;

Calculation without a window: kavelund-calc --help.
</translation>
    </message>
</context>
<context>
    <name>kavelund-calc</name>
    <message>
        <source>после --offset нужно смещение сетки X,Y в мм</source>
        <translation>--offset needs the grid offset X,Y in mm</translation>
    </message>
    <message>
        <source>неверное смещение сетки: </source>
        <translation>bad grid offset: </translation>
    </message>
    <message>
        <source>после --plan-size нужна ширина плана в мм</source>
        <translation>--plan-size needs the plan width in mm</translation>
    </message>
    <message>
        <source>неверная ширина плана: </source>
        <translation>bad plan width: </translation>
    </message>
    <message>
        <source>неверная система плитки: </source>
        <translation>bad tile system: </translation>
    </message>
    <message>
        <source>после --params нужно имя файла параметров</source>
        <translation>--params needs the name of a parameters file</translation>
    </message>
    <message>
        <source>после --margin нужен запас в процентах</source>
        <translation>--margin needs the margin in per cent</translation>
    </message>
    <message>
        <source>неверный запас плитки: </source>
        <translation>bad tile margin: </translation>
    </message>
    <message>
        <source>после --hanger-spacing нужен шаг подвесов в мм</source>
        <translation>--hanger-spacing needs the hanger spacing in mm</translation>
    </message>
    <message>
        <source>неверный шаг подвесов: </source>
        <translation>bad hanger spacing: </translation>
    </message>
    <message>
        <source>после --report нужно имя файла PDF</source>
        <translation>--report needs the name of a PDF file</translation>
    </message>
    <message>
        <source>после --export-dxf нужно имя файла DXF</source>
        <translation>--export-dxf needs the name of a DXF file</translation>
    </message>
    <message>
        <source>после --dxf-units нужны единицы: mm, cm, m, in, ft</source>
        <translation>--dxf-units needs the units: mm, cm, m, in, ft</translation>
    </message>
    <message>
        <source>неизвестные единицы чертежа: </source>
        <translation>unknown drawing units: </translation>
    </message>
    <message>
        <source>после --dxf-layer нужно имя слоя</source>
        <translation>--dxf-layer needs a layer name</translation>
    </message>
    <message>
        <source>неизвестный параметр </source>
        <translation>unknown option </translation>
    </message>
    <message>
        <source>нужен ровно один файл плана</source>
        <translation>exactly one plan file is needed</translation>
    </message>
    <message>
        <source>не указан файл плана</source>
        <translation>no plan file given</translation>
    </message>
    <message>
        <source>Смещение сетки: X </source>
        <translation>Grid offset: X </translation>
    </message>
    <message>
        <source> мм, Y </source>
        <translation> mm, Y </translation>
    </message>
    <message>
        <source> мм; целых плиток: </source>
        <translation> mm; whole tiles: </translation>
    </message>
    <message>
        <source>, резаных плиток: </source>
        <translation>, cut tiles: </translation>
    </message>
    <message>
        <source>смещение сетки не изменено: </source>
        <translation>grid offset unchanged: </translation>
    </message>
    <message>
        <source>смещение сетки не изменено: не хватило памяти</source>
        <translation>grid offset unchanged: out of memory</translation>
    </message>
    <message>
        <source>привязать сетку плитки к верхнему левому краю плана</source>
        <translation>snap the tile grid to the top left edge of the plan</translation>
    </message>
    <message>
        <source>привязать сетку плитки к ближайшим сторонам контуров</source>
        <translation>snap the tile grid to the nearest sides of the contours</translation>
    </message>
    <message>
        <source>сетка по центру: поровну широкие края плиток с обеих сторон плана</source>
        <translation>grid centred: equally wide tile borders on both sides of the plan</translation>
    </message>
    <message>
        <source>самое дешевое смещение сетки из всех (по сумме к оплате)</source>
        <translation>the cheapest grid offset of all (by the amount to pay)</translation>
    </message>
    <message>
        <source>разложить со смещением сетки X, Y мм вместо смещения из плана</source>
        <translation>lay out with the grid offset X, Y mm instead of the plan&apos;s</translation>
    </message>
    <message>
        <source>ММ</source>
        <translation>MM</translation>
    </message>
    <message>
        <source>вывести результаты одним объектом JSON</source>
        <translation>print the results as one JSON object</translation>
    </message>
    <message>
        <source>ФАЙЛ</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>ОТЧЕТ.pdf</source>
        <translation>REPORT.pdf</translation>
    </message>
    <message>
        <source>взять цены и настройки из файла параметров (.kpm); по умолчанию
те же, что у программы без файла параметров</source>
        <translation>take prices and settings from a parameters file (.kpm); by default
those of the program without a parameters file</translation>
    </message>
    <message>
        <source>ФАЙЛ.kpm</source>
        <translation>FILE.kpm</translation>
    </message>
    <message>
        <source>запас плитки к закупке, целых процентов (0..100; по умолчанию 0)</source>
        <translation>tile margin to buy, whole per cent (0..100; default 0)</translation>
    </message>
    <message>
        <source>шаг подвесов по главным направляющим, мм (100..10000;
по умолчанию 1200)</source>
        <translation>hanger spacing along the main runners, mm (100..10000;
default 1200)</translation>
    </message>
    <message>
        <source>записать разложенный план чертежом DXF: контуры, плитки, направляющие</source>
        <translation>write the laid-out plan as a DXF drawing: contours, tiles, runners</translation>
    </message>
    <message>
        <source>ЧЕРТЕЖ.dxf</source>
        <translation>DRAWING.dxf</translation>
    </message>
    <message>
        <source>ЕД</source>
        <translation>UNITS</translation>
    </message>
    <message>
        <source>единицы чертежа DXF: mm, cm, m, in, ft; по умолчанию из $INSUNITS,
а без них миллиметры</source>
        <translation>DXF drawing units: mm, cm, m, in, ft; by default from $INSUNITS,
and millimetres without them</translation>
    </message>
    <message>
        <source>СЛОЙ</source>
        <translation>LAYER</translation>
    </message>
    <message>
        <source>показать эту справку</source>
        <translation>show this help</translation>
    </message>
    <message>
        <source>показать версию</source>
        <translation>show the version</translation>
    </message>
    <message>
        <source>Использование: kavelund-calc [</source>
        <translation>Usage: kavelund-calc [</translation>
    </message>
    <message>
        <source> ПЛАН.kdf
</source>
        <translation> PLAN.kdf
</translation>
    </message>
    <message>
        <source>       kavelund-calc [параметры]</source>
        <translation>       kavelund-calc [options]</translation>
    </message>
    <message>
        <source> ЧЕРТЕЖ.dxf
</source>
        <translation> DRAWING.dxf
</translation>
    </message>
    <message>
        <source>Раскладывает план потолка без окна программы: плитки, направляющие, площадь и периметр,
и печатает таблицу отчета.

</source>
        <translation>Lays out a ceiling plan without the program&apos;s window: tiles, runners, area and perimeter,
and prints the report table.

</translation>
    </message>
    <message>
        <source>
Код выхода: 0 - готово, 1 - ошибка файла, 2 - ошибка в параметрах.
</source>
        <translation>
Exit status: 0 - done, 1 - file error, 2 - error in the options.
</translation>
    </message>
    <message>
        <source> и </source>
        <translation> and </translation>
    </message>
    <message>
        <source> не совместимы</source>
        <translation> do not go together</translation>
    </message>
    <message>
        <source> относятся только к чертежам DXF</source>
        <translation> apply to DXF drawings only</translation>
    </message>
    <message>
        <source>взять контуры только с этого слоя чертежа (можно повторять);
по умолчанию включенные слои с замкнутыми контурами, а у чертежа,
выгруженного программой, только слой CONTOURS</source>
        <translation>take contours only from this layer of the drawing (may repeat);
by default the layers that are on and have closed outlines, and for a
drawing exported by the program only the layer CONTOURS</translation>
    </message>
    <message>
        <source>взять все комнаты, найденные по стенам из линий: проемы до 1000 мм
закрываются, мебель меньше 1 м² не в счет, колонны остаются</source>
        <translation>take all rooms found among walls drawn as lines: openings up to 1000 mm
are closed, furniture under 1 m² does not count, columns stay</translation>
    </message>
    <message>
        <source>перечислить слои чертежа: имя, число замкнутых контуров, число
линий и состояние (включен, выключен, заморожен) через табуляцию</source>
        <translation>list the drawing&apos;s layers: name, number of closed outlines, number
of lines and state (on, off, frozen), separated by tabs</translation>
    </message>
    <message>
        <source>заморожен</source>
        <translation>frozen</translation>
    </message>
    <message>
        <source>выключен</source>
        <translation>off</translation>
    </message>
    <message>
        <source>включен</source>
        <translation>on</translation>
    </message>
    <message>
        <source>Не удалось записать отчет «</source>
        <translation>Could not write the report «</translation>
    </message>
    <message>
        <source>Не удалось разложить план «</source>
        <translation>Could not lay out the plan «</translation>
    </message>
    <message>
        <source>»: не хватило памяти (</source>
        <translation>»: out of memory (</translation>
    </message>
    <message>
        <source>записать страницы отчета в файл PDF</source>
        <translation>write the report pages to a PDF file</translation>
    </message>
    <message>
        <source>записать смету (таблицу, список закупки и раскрой направляющих)
в XLSX</source>
        <translation>write the estimate (table, purchase list and runner cutting list)
as XLSX</translation>
    </message>
    <message>
        <source>после --export-xlsx нужно имя файла сметы</source>
        <translation>--export-xlsx needs the name of an estimate file</translation>
    </message>
    <message>
        <source>СМЕТА.xlsx</source>
        <translation>ESTIMATE.xlsx</translation>
    </message>
    <message>
        <source>то же в CSV: UTF-8, ячейки через &quot;;&quot;, десятичная запятая</source>
        <translation>the same as CSV: UTF-8, cells separated by &quot;;&quot;, decimal comma</translation>
    </message>
    <message>
        <source>после --export-csv нужно имя файла сметы</source>
        <translation>--export-csv needs the name of an estimate file</translation>
    </message>
    <message>
        <source>СМЕТА.csv</source>
        <translation>ESTIMATE.csv</translation>
    </message>
    <message>
        <source>Р</source>
        <translation>R</translation>
    </message>
    <message>
        <source>цена подвеса в рублях за штуку; 0 (по умолчанию) - подвесы без цены</source>
        <translation>hanger price in roubles apiece; 0 (default) - hangers without a price</translation>
    </message>
    <message>
        <source>после --hanger-price нужна цена в рублях</source>
        <translation>--hanger-price needs a price in roubles</translation>
    </message>
    <message>
        <source>неверная цена: </source>
        <translation>bad price: </translation>
    </message>
    <message>
        <source>цена тяги подвеса; 0 (по умолчанию) - тяги не выводятся</source>
        <translation>hanger rod price; 0 (default) - rods are not listed</translation>
    </message>
    <message>
        <source>после --rod-price нужна цена в рублях</source>
        <translation>--rod-price needs a price in roubles</translation>
    </message>
    <message>
        <source>цена анкера, по одному на подвес; 0 - не выводятся</source>
        <translation>anchor price, one per hanger; 0 - not listed</translation>
    </message>
    <message>
        <source>после --anchor-price нужна цена в рублях</source>
        <translation>--anchor-price needs a price in roubles</translation>
    </message>
    <message>
        <source>цена дюбеля уголка; 0 - не выводятся</source>
        <translation>wall angle dowel price; 0 - not listed</translation>
    </message>
    <message>
        <source>после --dowel-price нужна цена в рублях</source>
        <translation>--dowel-price needs a price in roubles</translation>
    </message>
    <message>
        <source>высота подвеса, она же длина тяг (1..10000; по умолчанию 500)</source>
        <translation>drop height, which is the rod length (1..10000; default 500)</translation>
    </message>
    <message>
        <source>после --drop-height нужна высота в мм</source>
        <translation>--drop-height needs a height in mm</translation>
    </message>
    <message>
        <source>неверная высота подвеса: </source>
        <translation>bad drop height: </translation>
    </message>
    <message>
        <source>шаг дюбелей уголка (100..3000; по умолчанию 500)</source>
        <translation>wall angle dowel spacing (100..3000; default 500)</translation>
    </message>
    <message>
        <source>после --dowel-spacing нужен шаг в мм</source>
        <translation>--dowel-spacing needs a spacing in mm</translation>
    </message>
    <message>
        <source>неверный шаг дюбелей: </source>
        <translation>bad dowel spacing: </translation>
    </message>
    <message>
        <source>плиток в упаковке (0..10000; 0 - без упаковок, по умолчанию)</source>
        <translation>tiles per pack (0..10000; 0 - no packs, the default)</translation>
    </message>
    <message>
        <source>после --tiles-per-box нужно число</source>
        <translation>--tiles-per-box needs a number</translation>
    </message>
    <message>
        <source>неверное число плиток: </source>
        <translation>bad number of tiles: </translation>
    </message>
    <message>
        <source>направляющих в упаковке (0..10000; 0 - без упаковок)</source>
        <translation>runners per pack (0..10000; 0 - no packs)</translation>
    </message>
    <message>
        <source>после --runners-per-box нужно число</source>
        <translation>--runners-per-box needs a number</translation>
    </message>
    <message>
        <source>неверное число направляющих: </source>
        <translation>bad number of runners: </translation>
    </message>
    <message>
        <source>ширина плана (500..2000000 мм); по умолчанию наименьшая из 5000,
10000, ..., 30000, 40000, 50000, 60000, 80000, 100000, 150000, 200000,
что вмещает план, а шире — по плану; площадь меряется по всему плану</source>
        <translation>plan width (500..2000000 mm); by default the smallest of 5000,
10000, ..., 30000, 40000, 50000, 60000, 80000, 100000, 150000, 200000
that holds the plan, and for wider plans the plan itself; the area is measured over the whole plan</translation>
    </message>
    <message>
        <source>система плитки: 600 мм (направляющие 3600, 1200, 600, уголок 3000),
610 мм (3650, 1220, 610, уголок 3050) или прямоугольная 1200x600
(3600, 1200, уголок 3000) и 1220x610 (3650, 1220, уголок 3050);
по умолчанию та, что записана в плане</source>
        <translation>tile system: 600 mm (runners 3600, 1200, 600, wall angle 3000),
610 mm (3650, 1220, 610, wall angle 3050) or the panels 1200x600
(3600, 1200, wall angle 3000) and 1220x610 (3650, 1220, wall angle 3050);
by default the one stored in the plan</translation>
    </message>
    <message>
        <source>после --tiles нужна система плитки: 600, 610, 1200x600 или 1220x610</source>
        <translation>--tiles needs a tile system: 600, 610, 1200x600 or 1220x610</translation>
    </message>
    <message>
        <source>--mains auto выбирает направление только вместе с --best</source>
        <translation>--mains auto chooses the direction only together with --best</translation>
    </message>
    <message>
        <source>чертежи отчета в масштабе 1:N (50, 100, 200 или 500), каждый на
стольких листах, сколько нужно, со схемой листов; по умолчанию
план вписан в один лист</source>
        <translation>the report&apos;s drawings at 1:N (50, 100, 200 or 500), each on as
many sheets as it needs, with a key plan of the sheets; by default
the plan is fitted to one page</translation>
    </message>
    <message>
        <source>после --report-scale нужен масштаб: 50, 100, 200 или 500</source>
        <translation>--report-scale needs a scale: 50, 100, 200 or 500</translation>
    </message>
    <message>
        <source>неверный масштаб отчета: </source>
        <translation>invalid report scale: </translation>
    </message>
    <message>
        <source>формат листов отчета: a4 (по умолчанию) или a3</source>
        <translation>the report&apos;s paper: a4 (the default) or a3</translation>
    </message>
    <message>
        <source>после --paper нужен формат листа: a4 или a3</source>
        <translation>--paper needs a paper size: a4 or a3</translation>
    </message>
    <message>
        <source>неверный формат листа: </source>
        <translation>invalid paper size: </translation>
    </message>
    <message>
        <source>Отчет не записан: в масштабе 1:</source>
        <translation>Report not written: at 1:</translation>
    </message>
    <message>
        <source> чертеж занял бы </source>
        <translation> the drawing would take </translation>
    </message>
    <message>
        <source> листов, а можно не больше </source>
        <translation> sheets, and at most </translation>
    </message>
    <message>
        <source>; выберите масштаб мельче.</source>
        <translation> are allowed; choose a smaller scale.</translation>
    </message>
    <message>
        <source>у каждой комнаты своя сетка: привязка или смещение применяются
к каждой комнате отдельно, счет общий; в выводе строки по комнатам</source>
        <translation>every room gets a grid of its own: the snap or offset applies to
each room separately, one bill; lines per room in the output</translation>
    </message>
    <message>
        <source>Комната </source>
        <translation>Room </translation>
    </message>
    <message>
        <source>: смещение сетки X </source>
        <translation>: grid offset X </translation>
    </message>
    <message>
        <source> мм; края </source>
        <translation> mm; borders </translation>
    </message>
    <message>
        <source>сетки комнат не заданы: </source>
        <translation>room grids not set: </translation>
    </message>
    <message>
        <source>сетки комнат не заданы: не хватило памяти</source>
        <translation>room grids not set: not enough memory</translation>
    </message>
    <message>
        <source>одна сетка на весь план дешевле сеток комнат; она и оставлена</source>
        <translation>one grid for the whole plan is cheaper than the room grids; it is kept</translation>
    </message>
    <message>
        <source>R × C светильников в каждой комнате: по центру, на равных расстояниях
в целых плитках, вместо светильников плана; TYPE — название типа
или его номер (по умолчанию первый тип, «Светильник 600×600»)</source>
        <translation>R × C fixtures in every room: centred, evenly spaced in whole tiles,
in place of the plan&apos;s fixtures; TYPE is a type&apos;s name
or its number (by default the first type, «Светильник 600×600»)</translation>
    </message>
    <message>
        <source>после --fixtures-even нужно R,C[,TYPE]</source>
        <translation>--fixtures-even needs R,C[,TYPE]</translation>
    </message>
    <message>
        <source>неверная раскладка светильников: </source>
        <translation>invalid fixture layout: </translation>
    </message>
    <message>
        <source>смещение сетки не изменено: ни одно смещение не оставляет светильники на целых плитках</source>
        <translation>grid offset unchanged: no offset keeps the fixtures on whole tiles</translation>
    </message>
    <message>
        <source>нет такого типа светильника: </source>
        <translation>no such fixture type: </translation>
    </message>
    <message>
        <source>сетка комнаты </source>
        <translation>grid of room </translation>
    </message>
    <message>
        <source> не изменена: ни одно смещение не оставляет светильники на целых плитках</source>
        <translation> left unchanged: no offset keeps the fixtures on whole tiles</translation>
    </message>
</context>
</TS>
