-- params: @RequestNum varchar(20)
-- The patient, exam and signatory header of one request. Texts are never Null; requestdate and
-- WithReagent may be. An unfinished request reports now as its finished date.
SELECT isnull(r.HospNum, '')                                   AS HospNum,
       isnull(r.IDNum, '')                                     AS IDNum,
       isnull(m.LastName || ', ' || m.FirstName || isnull(' ' || m.MiddleName, ''), '') AS PatientName,
       isnull(m.Sex, '')                                       AS Sex,
       isnull(p.Age, '')                                       AS Age,
       isnull(m.CivilStatus, '')                               AS CivilStatus,
       isnull(p.RoomID, '')                                    AS RoomID,
       isnull(p.Class, '')                                     AS Class,
       isnull(p.Ward, '')                                      AS Ward,
       r.RequestDate                                           AS requestdate,
       isnull(dr.FirstName || ' ' || dr.LastName, '')          AS Doctor,
       isnull(r.Rush, '')                                      AS Rush,
       isnull(r.RefNum, '')                                    AS RefNum,
       isnull(r.Transplant, '')                                AS Transplant,
       isnull(r.Dialysis, '')                                  AS Dialysis,
       isnull(r.ORNum, '')                                     AS ORNum,
       isnull(e.ExamName, '')                                  AS ExamName,
       isnull(s.LabSection, '')                                AS LabSection,
       isnull(e.SectionID, '')                                 AS SectionID,
       isnull(r.ExamCode, '')                                  AS code,
       isnull(e.FormType, '')                                  AS FormType,
       isnull(e.ValueType, '')                                 AS ValueType,
       isnull(pa.FirstName || ' ' || pa.LastName || isnull(', ' || pa.Title, ''), '') AS Pathologist,
       isnull(sp.SpecimenID, '')                               AS SpecimenID,
       isnull(sp.Specimen, '')                                 AS Specimen,
       isnull(rd.FirstName || ' ' || rd.LastName, '')          AS Reader,
       isnull(r.ReaderID, '')                                  AS ReaderID,
       isnull(ph.FirstName || ' ' || ph.LastName, '')          AS Physician,
       isnull(r.PhysicianID, '')                               AS PhysicianID,
       isnull(e.SupExamID, '')                                 AS SupExamID,
       isnull(sup.ExamName, '')                                AS SupExam,
       isnull(r.ResidentID, '')                                AS ResidentId,
       isnull(rs.FirstName || ' ' || rs.LastName, '')          AS Resident,
       e.WithReagent                                           AS WithReagent,
       isnull(p.PatientType, '')                               AS PatientType,
       isnull(e.Method, '')                                    AS Method,
       isnull(m.BloodType, '')                                 AS BloodType,
       isnull(r.DateFinished, getdate())                       AS DateFinished
FROM tbLabRequest r
LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = r.HospNum
LEFT JOIN Patient_Data..tbPatient p ON p.IDNum = r.IDNum
LEFT JOIN BUILD_FILE..tbcoLabExam e ON e.code = r.ExamCode
LEFT JOIN BUILD_FILE..tbcoLabExam sup ON sup.code = e.SupExamID
LEFT JOIN BUILD_FILE..tbcoLabSection s ON s.SectionID = e.SectionID
LEFT JOIN BUILD_FILE..tbcoLabSpecimen sp ON sp.SpecimenID = isnull(r.SpecimenID, e.SpecimenID)
LEFT JOIN BUILD_FILE..tbCoDoctor dr ON dr.DoctorID = r.DoctorID
LEFT JOIN BUILD_FILE..tbCoDoctor pa ON pa.DoctorID = r.PathologistID
LEFT JOIN BUILD_FILE..tbCoDoctor rd ON rd.DoctorID = r.ReaderID
LEFT JOIN BUILD_FILE..tbCoDoctor ph ON ph.DoctorID = r.PhysicianID
LEFT JOIN BUILD_FILE..tbCoDoctor rs ON rs.DoctorID = r.ResidentID
WHERE r.RequestNum = @RequestNum;
