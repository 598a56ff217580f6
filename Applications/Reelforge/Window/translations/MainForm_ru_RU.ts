<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>MainFormClass</name>
    <message>
        <source>Ordane Reelforge</source>
        <translation>Ordane Reelforge</translation>
    </message>
    <message>
        <source> About product</source>
        <translation> О программе</translation>
    </message>
    <message>
        <source> Preferences...</source>
        <translation> Настройки...</translation>
    </message>
    <message>
        <source> Check for Updates</source>
        <translation> Проверить обновления</translation>
    </message>
    <message>
        <source> Hide</source>
        <translation> Скрыть</translation>
    </message>
    <message>
        <source> Hide Others</source>
        <translation> Скрыть остальные</translation>
    </message>
    <message>
        <source> Quit</source>
        <translation> Выход</translation>
    </message>
    <message>
        <source>Help Topics...</source>
        <translation>Разделы справки...</translation>
    </message>
    <message>
        <source>Show help</source>
        <translation>Показать справку</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Вопросы и ответы</translation>
    </message>
    <message>
        <source>Show FAQ</source>
        <translation>Показать вопросы и ответы</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Разделы справки</translation>
    </message>
    <message>
        <source>Visit Homepage</source>
        <translation>Посетить сайт</translation>
    </message>
    <message>
        <source>Show about</source>
        <translation>Показать сведения о программе</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Изменить масштаб</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>На передний план</translation>
    </message>
    <message>
        <source>Add Video...</source>
        <translation>Добавить видео...</translation>
    </message>
    <message>
        <source>Add Video</source>
        <translation>Добавить видео</translation>
    </message>
    <message>
        <source>Add Audio...</source>
        <translation>Добавить аудио...</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>Сведения о файле</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Caption effect</source>
        <translation>Эффект титров</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить все</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Отметить все</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Снять все отметки</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Конвертировать</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source> Style</source>
        <translation> Стиль</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source> Show Player</source>
        <translation> Показать проигрыватель</translation>
    </message>
    <message>
        <source> FAQ</source>
        <translation> Вопросы и ответы</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Rotate video</source>
        <translation>Повернуть видео</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Коррекция</translation>
    </message>
    <message>
        <source>Adjust video</source>
        <translation>Настроить видео</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Cancel changes</source>
        <translation>Отменить изменения</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Apply effect to selected files</source>
        <translation>Применить эффект к выбранным файлам</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Reset effect settings to default</source>
        <translation>Вернуть параметры эффекта по умолчанию</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Добавить папку...</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>AddFolder</source>
        <translation>AddFolder</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Добавить папку</translation>
    </message>
    <message>
        <source>Add DVD...</source>
        <translation>Добавить DVD...</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Воспроизведение/пауза</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>PlayPause</source>
        <translation>PlayPause</translation>
    </message>
    <message>
        <source>Next Frame</source>
        <translation>Следующий кадр</translation>
    </message>
    <message>
        <source>NextFrame</source>
        <translation>NextFrame</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Следующий кадр</translation>
    </message>
    <message>
        <source>Previous Frame</source>
        <translation>Предыдущий кадр</translation>
    </message>
    <message>
        <source>PrevFrame</source>
        <translation>PrevFrame</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Предыдущий кадр</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Alt+Enter</source>
        <translation>Alt+Enter</translation>
    </message>
    <message>
        <source>GoFullscreen</source>
        <translation>GoFullscreen</translation>
    </message>
    <message>
        <source>FullScreen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source> Help Topics</source>
        <translation> Разделы справки</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>Титры</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Водяной знак</translation>
    </message>
    <message>
        <source>horizontalSeparator</source>
        <translation>horizontalSeparator</translation>
    </message>
    <message>
        <source>Show Player</source>
        <translation>Показать проигрыватель</translation>
    </message>
    <message>
        <source>MacOSMenu</source>
        <translation>MacOSMenu</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source> Edit</source>
        <translation> Правка</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source> Language</source>
        <translation> Язык</translation>
    </message>
    <message>
        <source> Theme</source>
        <translation> Тема</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Окно</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Cannot play file</source>
        <translation>Не удаётся воспроизвести файл</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Предустановка:</translation>
    </message>
    <message>
        <source>Preset settings</source>
        <translation>Параметры предустановки</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Папка назначения:</translation>
    </message>
    <message>
        <source>Browse output directory</source>
        <translation>Выбрать папку для результатов</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Join converted files</source>
        <translation>Объединить конвертированные файлы</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Объединить</translation>
    </message>
    <message>
        <source>Convert checked item(s)</source>
        <translation>Конвертировать отмеченные файлы</translation>
    </message>
    <message>
        <source>CONVERT</source>
        <translation>ПУСК</translation>
    </message>
    <message>
        <source>Total progress:</source>
        <translation>Общий ход:</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Total progress</source>
        <translation>Общий ход</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation>Прошло времени:</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Remaining time:</source>
        <translation>Осталось времени:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>СТОП</translation>
    </message>
    <message>
        <source>Add Audio</source>
        <translation>Добавить аудио</translation>
    </message>
    <message>
        <source>Add DVD</source>
        <translation>Добавить DVD</translation>
    </message>
    <message>
        <source>Subscribe to our YouTube channel</source>
        <translation>Подпишитесь на наш канал YouTube</translation>
    </message>
    <message>
        <source>Follow us on Google+</source>
        <translation>Читайте нас в Google+</translation>
    </message>
    <message>
        <source>Like us on Facebook</source>
        <translation>Мы в Facebook</translation>
    </message>
    <message>
        <source>Join us on VKontakte</source>
        <translation>Присоединяйтесь к нам во ВКонтакте</translation>
    </message>
    <message>
        <source>Visit homepage</source>
        <translation>Посетить сайт</translation>
    </message>
</context>
</TS>
